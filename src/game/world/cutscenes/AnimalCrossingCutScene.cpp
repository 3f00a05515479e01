/*
 * Stops the bus and the traffic around it when the player enters, shows the scene's camera and
 * sends the animals off one by one. The release runs in the coroutine wait(), while the cow sound
 * has its own timer, so neither waits for the other.
 */
#include "game/world/cutscenes/AnimalCrossingCutScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/LevelLink.h"
#include "game/world/cutscenes/CutsceneHold.h"
#include "game/world/cutscenes/CutsceneLevel.h"

namespace game {

void AnimalCrossingCutScene::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  startMoving = true;
  CutsceneHold::Show(cam, true);
  if (CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world()))
    level->ShowCutsceneScreen(CutsceneScreen::GameplayPanel, false);
  CutsceneHold::HoldTrafficAroundBus(world(), kTrafficHold);
  CutsceneHold::HoldBus(world());
  StartCoroutine(wait());
  Invoke([this] { PlayCowSound(); }, kCallDelay);
}

void AnimalCrossingCutScene::PlayCowSound() {
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->Play();
}

engine::Routine AnimalCrossingCutScene::wait() {
  for (const auto& animal : kids) {
    // The gap comes before each animal, the first included: three start at 1, 2 and 3 times
    // kStartGap. An empty entry still takes its gap.
    co_await engine::WaitForSeconds(kStartGap);
    if (animal) animal->active = true;
  }
  // Removes this component only, not its object.
  world().Destroy(*this);
}

void AnimalCrossingCutScene::Register(engine::Registry& registry) {
  using C = AnimalCrossingCutScene;
  registry.Add<C>("AnimalCrossingCutScene")
      .Field("kids", &C::kids)
      .Field("speed", &C::speed)
      .Field("startMoving", &C::startMoving)
      .Field("cam", &C::cam)
      .Op("PlayCowSound", &C::PlayCowSound);
}

}  // namespace game
