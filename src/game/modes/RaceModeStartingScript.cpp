/*
 * Runs the opening of a race in two stages. Start hides the gameplay panel and launches a
 * coroutine that, after a wait, starts the animations, sets the player's vehicle on the grid and
 * switches on the radio and engine; StartRace, a registered operation, later swaps the cameras and
 * lets the racers drive. The level and the active vehicle are looked up afresh at each step, so a
 * missing one skips only the work that depends on it.
 */
#include "game/modes/RaceModeStartingScript.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/modes/RaceLevel.h"
#include "packages/vehicle/ComputerDriver.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

void Enable(const engine::Ref<engine::Animator>& animator) {
  if (animator) animator->SetEnabled(true);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void RaceModeStartingScript::Start() {
  // The pedals come with the release, not before: nobody drives off during the countdown.
  if (RaceLevel* level = LevelLink::Find<RaceLevel>(world())) level->ShowGameplayPanel(false);
  StartCoroutine(StartSequence());
}

// Nothing suspends after the one wait, so the animations, the placement and the sounds all happen
// in a single resumption.
engine::Routine RaceModeStartingScript::StartSequence() {
  co_await engine::WaitForSeconds(kGridSeconds);
  Enable(cameraAnim);
  Enable(CountingAnim);
  Enable(StartPointAnim);
  PlaceOnGrid();
  if (RaceLevel* level = LevelLink::Find<RaceLevel>(world())) {
    level->RadioBtn();
    level->StartEngine();
  }
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  // Range(0, 2) gives 0 or 1, and the rain comes on at 1; with no active vehicle the test stops
  // early and no number is drawn.
  if (vehicle != nullptr && engine().random().Range(0, 2) == 1)
    if (auto* bus = vehicle->gameObject().GetComponent<myController>())
      if (bus->RainEffect) bus->RainEffect->SetActive(true);
}

void RaceModeStartingScript::PlaceOnGrid() {
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  // Both are needed: lacking either, the vehicle keeps its present place and its velocity.
  if (vehicle == nullptr || !startPoint) return;
  engine::Transform& bus = vehicle->transform();
  bus.SetPosition(startPoint->transform().position());
  bus.SetRotation(startPoint->transform().rotation());
  // Whatever it rolled with before the grid is gone: the race starts from a standstill.
  if (engine::Rigidbody* body = vehicle->body()) {
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
  }
}

void RaceModeStartingScript::StartRace() {
  Show(Camera, false);
  Show(PlayerCamera, true);
  if (RaceLevel* level = LevelLink::Find<RaceLevel>(world())) level->ShowGameplayPanel(true);
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world())) vehicle->maxspeed = kRaceTopSpeed;
  // Empty entries and racers without a ComputerDriver are passed over; the rest start within this
  // same call.
  for (const auto& racer : Racers)
    if (racer)
      if (auto* driver = racer->GetComponent<vehicle::ComputerDriver>()) driver->StartDriving();
}

void RaceModeStartingScript::Register(engine::Registry& registry) {
  registry.Add<RaceModeStartingScript>("RaceModeStartingScript")
      .Field("startPoint", &RaceModeStartingScript::startPoint)
      .Field("Camera", &RaceModeStartingScript::Camera)
      .Field("PlayerCamera", &RaceModeStartingScript::PlayerCamera)
      .Field("Racers", &RaceModeStartingScript::Racers)
      .Field("cameraAnim", &RaceModeStartingScript::cameraAnim)
      .Field("CountingAnim", &RaceModeStartingScript::CountingAnim)
      .Field("StartPointAnim", &RaceModeStartingScript::StartPointAnim)
      .Op("StartRace", &RaceModeStartingScript::StartRace);
}

}  // namespace game
