/*
 * Starts a crossing when the player enters the zone, provided enough red time is left on the
 * light. It shows the crossing's camera, holds the bus and the traffic, then lets the children go
 * one at a time and removes itself. Giving the road back is not done here.
 */
#include "game/world/cutscenes/SchoolCrossingCutScene.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/LevelLink.h"
#include "game/world/cutscenes/CutsceneHold.h"
#include "game/world/cutscenes/CutsceneLevel.h"
#include "game/world/roadrules/CrossingSignal.h"

namespace game {

void SchoolCrossingCutScene::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  // Too little red left means no scene, and the zone stays armed for a later entry. With no light
  // set, or one without a CrossingSignal, the scene starts regardless.
  if (trafficLightStatus)
    if (const auto* signal = trafficLightStatus->GetComponent<CrossingSignal>())
      if (signal->redTimeLeft() <= kMinRedLeft) return;
  startMoving = true;
  CutsceneHold::Show(cam, true);
  CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world());
  if (level != nullptr) level->ShowCutsceneScreen(CutsceneScreen::GameplayPanel, false);
  CutsceneHold::HoldTrafficAroundBus(world(), kTrafficHold);
  CutsceneHold::HoldBus(world());
  // Keeps a second entry from starting the children twice; the component itself lives on to run
  // wait().
  if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  if (schoolCrossing) {
    if (level != nullptr) {
      level->ShowCutsceneScreen(CutsceneScreen::Singal, true);
      level->ShowCutsceneScreen(CutsceneScreen::SingalRed, true);
      level->ShowCutsceneScreen(CutsceneScreen::SingalYellow, false);
      level->ShowCutsceneScreen(CutsceneScreen::SingalGreen, false);
    }
    // Holding the lanes only keeps new cars out; this takes away those already near the bus.
    CutsceneHold::ClearTrafficAroundBus(world(), kTrafficClear);
  }
  StartCoroutine(wait());
}

engine::Routine SchoolCrossingCutScene::wait() {
  for (const auto& child : kids) {
    // The gap comes before each child, the first included, and an empty entry uses up its gap too:
    // the third child starts after three gaps.
    co_await engine::WaitForSeconds(kStartGap);
    if (child) child->active = true;
  }
  // Removes this component only; the zone's object stays.
  world().Destroy(*this);
}

void SchoolCrossingCutScene::Register(engine::Registry& registry) {
  using C = SchoolCrossingCutScene;
  registry.Add<C>("SchoolCrossingCutScene")
      .Field("kids", &C::kids)
      .Field("speed", &C::speed)
      .Field("startMoving", &C::startMoving)
      .Field("cam", &C::cam)
      .Field("schoolCrossing", &C::schoolCrossing)
      .Field("trafficLightStatus", &C::trafficLightStatus);
}

}  // namespace game
