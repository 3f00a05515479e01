/*
 * Turns the player's entry into a change of what is shown, either at once or through a routine
 * that waits behind the loading panel. Both paths stop the bus first and finish in Activate, which
 * switches off the object this component sits on. Unset references are skipped, and without a
 * controller the section still opens.
 */
#include "game/level/SceneActivator.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LevelLink.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void SceneActivator::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (haveDelay) {
    StartCoroutine(ActivateAfterLoading());
    return;
  }
  StopBus();
  Activate();
}

engine::Routine SceneActivator::ActivateAfterLoading() {
  GameHandler* handler = LevelLink::Find<GameHandler>(world());
  if (handler != nullptr) Show(handler->LoadingScrenPanel, true);
  // Stopped before the wait, or the bus could roll on unseen behind the panel for 1.5 s.
  StopBus();
  co_await engine::WaitForSeconds(kDelaySeconds);
  // Looked up again because the controller found before the wait may be gone by now.
  handler = LevelLink::Find<GameHandler>(world());
  if (handler != nullptr) Show(handler->LoadingScrenPanel, false);
  Activate();
}

void SceneActivator::StopBus() {
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world())) vehicle->HoldStill();
}

void SceneActivator::Activate() {
  Show(Scene, true);
  Show(VehicleCamera, false);
  if (GameHandler* handler = LevelLink::Find<GameHandler>(world())) {
    Show(handler->GameplayPanel, false);
    Show(handler->WheelInput, false);
  }
  // Last: switching this object off ends the routine that may be running this.
  gameObject().SetActive(false);
}

void SceneActivator::Register(engine::Registry& registry) {
  registry.Add<SceneActivator>("SceneActivator")
      .Field("VehicleCamera", &SceneActivator::VehicleCamera)
      .Field("Scene", &SceneActivator::Scene)
      .Field("haveDelay", &SceneActivator::haveDelay);
}

}  // namespace game
