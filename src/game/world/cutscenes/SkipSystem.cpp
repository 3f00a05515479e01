/*
 * Cuts the driver's start scene short and hands the level over to driving. Skip looks for the
 * scene through the current bus, then in the whole world, and asks it to finish itself. DriveOn
 * makes the hand-over directly when no active scene takes the request; being static, it needs no
 * SkipSystem object.
 */
#include "game/world/cutscenes/SkipSystem.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/world/cutscenes/CutsceneHold.h"
#include "game/world/cutscenes/CutsceneLevel.h"
#include "game/world/cutscenes/DriverStartingCutScene.h"
#include "packages/vehicle/VehicleCamera.h"

namespace game {

namespace {

engine::GameObject* Bus(engine::World& world) {
  CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world);
  return level != nullptr ? level->busObject() : nullptr;
}

}  // namespace

void SkipSystem::Skip() {
  DriverStartingCutScene* scene = nullptr;
  if (engine::GameObject* bus = Bus(world()))
    if (auto* controller = bus->GetComponent<myController>())
      if (controller->StartingCutScene)
        scene = controller->StartingCutScene->GetComponentInChildren<DriverStartingCutScene>();
  // Covers a missing level, bus, controller or start scene object, and an object without this
  // component.
  if (scene == nullptr) scene = world().FindObjectOfType<DriverStartingCutScene>();
  if (scene != nullptr && scene->isActiveAndEnabled() && scene->SkipToEnd()) return;
  DriveOn(world());
}

// Each part is looked up separately and passed over when missing, so a level without a bus still
// gets its panels and its driving camera.
void SkipSystem::DriveOn(engine::World& world) {
  engine::GameObject* bus = Bus(world);
  myController* controller = bus != nullptr ? bus->GetComponent<myController>() : nullptr;
  if (controller != nullptr) CutsceneHold::Show(controller->StartingCutScene, false);
  if (CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world)) {
    level->ShowCutsceneScreen(CutsceneScreen::TuotrialPanel, true);
    level->ShowCutsceneScreen(CutsceneScreen::GameplayPanel, true);
  }
  if (auto* driving = world.FindObjectOfType<vehicle::VehicleCamera>(true)) {
    driving->gameObject().SetActive(true);
    if (engine::Camera* camera = driving->camera()) camera->farClipPlane = kDrivingFarClip;
  }
  if (bus != nullptr)
    if (auto* box = bus->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
  CutsceneHold::ReleaseBus(world);
}

void SkipSystem::Register(engine::Registry& registry) {
  registry.Add<SkipSystem>("SkipSystem").Op("Skip", &SkipSystem::Skip);
}

}  // namespace game
