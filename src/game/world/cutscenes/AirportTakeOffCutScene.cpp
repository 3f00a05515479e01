/*
 * Shows the take-off through its own camera in Start, then restores the driving camera and passes
 * the level in LevelEnd. Unlike the landing scene, it switches its camera on itself and passes the
 * level without a flag.
 */
#include "game/world/cutscenes/AirportTakeOffCutScene.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/core/LevelLink.h"
#include "game/world/cutscenes/CutsceneHold.h"
#include "game/world/cutscenes/CutsceneLevel.h"

namespace game {

void AirportTakeOffCutScene::Start() {
  CutsceneHold::Show(VehicleCamera, false);
  CutsceneHold::Show(CutSceneCam, true);
  if (CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world())) {
    level->ShowCutsceneScreen(CutsceneScreen::GameplayPanel, false);
    level->ShowCutsceneScreen(CutsceneScreen::WheelInput, false);
  }
}

void AirportTakeOffCutScene::LevelEnd() {
  CutsceneHold::Show(VehicleCamera, true);
  CutsceneHold::Show(CutSceneCam, false);
  // With no level found nothing is passed, but the cameras are already back and the object is
  // still destroyed. The driving panel is not shown again here.
  if (CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world())) level->LevelPassed();
  world().Destroy(gameObject());
}

void AirportTakeOffCutScene::Register(engine::Registry& registry) {
  using C = AirportTakeOffCutScene;
  registry.Add<C>("AirportTakeOffCutScene")
      .Field("VehicleCamera", &C::VehicleCamera)
      .Field("CutSceneCam", &C::CutSceneCam)
      .Field("oneTime", &C::oneTime)
      .Op("LevelEnd", &C::LevelEnd);
}

}  // namespace game
