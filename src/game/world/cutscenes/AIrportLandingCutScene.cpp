/*
 * Swaps the driving view for the landing scene in Start and swaps it back in CutSceneEnd, which is
 * registered as an operation so it can be called by name.
 */
#include "game/world/cutscenes/AIrportLandingCutScene.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/core/LevelLink.h"
#include "game/world/cutscenes/CutsceneHold.h"
#include "game/world/cutscenes/CutsceneLevel.h"

namespace game {

void AIrportLandingCutScene::Start() {
  // CutCamera is not switched on here, so it must already be active when the scene starts.
  CutsceneHold::Show(VehicleCamera, false);
  if (CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world())) {
    level->ShowCutsceneScreen(CutsceneScreen::GameplayPanel, false);
    level->ShowCutsceneScreen(CutsceneScreen::WheelInput, false);
  }
}

void AIrportLandingCutScene::CutSceneEnd() {
  CutsceneHold::Show(VehicleCamera, true);
  CutsceneHold::Show(CutCamera, false);
  CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world());
  if (level != nullptr) level->ShowCutsceneScreen(CutsceneScreen::GameplayPanel, true);
  CutsceneHold::Show(Passenger, true);
  // Without a level the pass is skipped, but the scene still closes.
  if (levelpass && level != nullptr) level->LevelPassed();
  // Destroyed last, since the steps above use this component's references.
  world().Destroy(gameObject());
}

void AIrportLandingCutScene::Register(engine::Registry& registry) {
  using C = AIrportLandingCutScene;
  registry.Add<C>("AIrportLandingCutScene")
      .Field("VehicleCamera", &C::VehicleCamera)
      .Field("CutCamera", &C::CutCamera)
      .Field("Passenger", &C::Passenger)
      .Field("levelpass", &C::levelpass)
      .Op("CutSceneEnd", &C::CutSceneEnd);
}

}  // namespace game
