/*
 * Runs the rock fall on two timers set in Start: one waits out the first clip and then plays the
 * second, the other calls AccidentHappen after kFallSeconds. Neither timer waits for the other, so
 * a longer first clip does not delay the fall. AccidentHappen swaps the rocks, hands the screen to
 * the crane level and switches off this object last.
 */
#include "game/world/cutscenes/StoneCutScene.h"

#include "engine/assets/AssetCodecs.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/core/LevelLink.h"
#include "game/world/activities/CraneLevel.h"

namespace game {

namespace {

void Show(const StoneCutScene::ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void StoneCutScene::Start() {
  if (engine::GameObject* traffic = world().Find("TrafficHolder")) traffic->SetActive(false);
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
    source->clip = firstStoneClip;
    if (firstStoneClip) source->Play();
  }
  PlaySoundWithCallback(firstStoneClip, [this] { PlaySecondClip(); });
  Invoke([this] { AccidentHappen(); }, kFallSeconds);
}

void StoneCutScene::PlaySoundWithCallback(std::shared_ptr<engine::AudioClip> clip, std::function<void()> callback) {
  // A null clip counts as 0 seconds, so the callback is still scheduled.
  StartCoroutine(AfterClip(clip ? clip->length : 0.0f, std::move(callback)));
}

// Both parameters are taken by value, so the coroutine's frame holds them across the wait; a
// reference to the caller's callback could dangle by the time it resumes.
engine::Routine StoneCutScene::AfterClip(float seconds, std::function<void()> callback) {
  co_await engine::WaitForSeconds(seconds);
  if (callback) callback();
}

void StoneCutScene::PlaySecondClip() {
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
    source->clip = secondStoneSound;
    if (secondStoneSound) source->Play();
  }
}

void StoneCutScene::AccidentHappen() {
  for (const auto& stone : MovingStones) Show(stone, false);
  // Shows the whole list first; a later step hides index 1 again, so of three rocks indexes 0 and
  // 2 stay.
  for (const auto& stone : RoadStones) Show(stone, true);
  CraneLevel* level = LevelLink::Find<CraneLevel>(world());
  if (level != nullptr) {
    level->ShowCraneScreen(CraneScreen::GameplayPanel, false);
    level->ShowCraneScreen(CraneScreen::WheelInput, false);
  }
  Show(VehicleCamera, true);
  // Without a crane level the rocks and the camera still change over; just the objective and the
  // arming are left out.
  if (level != nullptr) {
    level->SetObjective(ObjectiveText);
    level->ShowCraneScreen(CraneScreen::ObjectivePanel, true);
    level->SetCraneArmed(true);
  }
  // The second rock is the one the fall leaves off the road.
  if (RoadStones.size() > 1) Show(RoadStones[1], false);
  gameObject().SetActive(false);
}

void StoneCutScene::Register(engine::Registry& registry) {
  using C = StoneCutScene;
  registry.Add<C>("StoneCutScene")
      .Field("MovingStones", &C::MovingStones)
      .Field("RoadStones", &C::RoadStones)
      .Field("VehicleCamera", &C::VehicleCamera)
      .Field("CutSceneCam", &C::CutSceneCam)
      .Field("firstStoneClip", &C::firstStoneClip)
      .Field("secondStoneSound", &C::secondStoneSound)
      .Field("ObjectiveText", &C::ObjectiveText)
      .Op("AccidentHappen", &C::AccidentHappen)
      .Op("PlaySecondClip", &C::PlaySecondClip);
}

}  // namespace game
