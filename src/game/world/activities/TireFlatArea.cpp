/*
 * Parks the player's bus on a spot once and stages the tyre change around it. The trigger does the
 * immediate part: pose, freeze, camera swap and loading cover. The coroutine wait() then stops the
 * engine and, after pauses of 0.5 s and 1.0 s, brings up the tools and the objective, 1.5 s in
 * all. Vehicle and level are tested separately, so either can be absent and only its own steps are
 * skipped.
 */
#include "game/world/activities/TireFlatArea.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/bus/TireChangeDrill.h"
#include "game/bus/TireChangeJack.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/world/activities/JackController.h"
#include "game/world/activities/RoadsideLevel.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

engine::Ref<TireFlatArea> TireFlatArea::Instance;

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

myController* BusOf(vehicle::VehicleController& vehicle) { return vehicle.gameObject().GetComponent<myController>(); }

}  // namespace

void TireFlatArea::Start() {
  // With two zones in a scene, the first to start stays the Instance; the other still works as a
  // trigger.
  if (!Instance) Instance = this;
}

void TireFlatArea::OnTriggerEnter(engine::Collider& other) {
  // oneTime turns away later entries, including those that come while wait() is still pausing, so
  // the coroutine is started once.
  if (!other.gameObject().CompareTag("Player") || oneTime) return;
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world());
  if (vehicle != nullptr) {
    engine::Transform& bus = vehicle->transform();
    if (position) {
      bus.SetPosition(position->transform().position());
      bus.SetRotation(position->transform().rotation());
    }
    if (auto* body = vehicle->body()) {
      // Both velocities are cleared as well as frozen, so no old motion is left when wait()
      // loosens the constraints.
      body->SetVelocity(glm::vec3(0.0f));
      body->SetAngularVelocity(glm::vec3(0.0f));
      body->constraints = engine::RigidbodyConstraints::FreezeAll;
    }
  }
  if (level != nullptr) level->ReleaseAccelerator();
  if (auto* camera = world().FindObjectOfType<vehicle::VehicleCamera>()) camera->gameObject().SetActive(false);
  if (vehicle != nullptr)
    if (myController* bus = BusOf(*vehicle)) Show(bus->FlatTireCam, true);
  if (level != nullptr) {
    level->ShowRoadsideScreen(RoadsideScreen::GameplayPanel, false);
    level->ShowRoadsideScreen(RoadsideScreen::WheelInput, false);
  }
  Show(Cones, true);
  if (level != nullptr) level->ShowRoadsideScreen(RoadsideScreen::LoadingScrenPanel, true);
  StartCoroutine(wait());
  oneTime = true;
}

engine::Routine TireFlatArea::wait() {
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world())) vehicle->engineRunning = false;
  // The flapping sound is found by its exact object name; under another name it would not be found
  // and would stay active.
  if (engine::GameObject* flapping = world().Find("TireFlat(Clone)")) flapping->SetActive(false);
  co_await engine::WaitForSeconds(0.5f);
  // Looked up afresh after the pause, because a raw pointer taken before a co_await may no longer
  // be valid on resuming.
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  // The assignment replaces FreezeAll: the body may move along Y and Z and rotate again, while X
  // stays locked.
  if (vehicle != nullptr)
    if (auto* body = vehicle->body()) body->constraints = engine::RigidbodyConstraints::FreezePositionX;
  co_await engine::WaitForSeconds(1.0f);
  Show(ChangeTireUi, true);
  RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world());
  if (level != nullptr) level->ShowRoadsideScreen(RoadsideScreen::LoadingScrenPanel, false);
  vehicle = vehicle::VehicleController::ActivePlayer(world());
  if (myController* bus = vehicle != nullptr ? BusOf(*vehicle) : nullptr) {
    if (bus->screwMachine) bus->screwMachine->gameObject().SetActive(true);
    // With no jack, or one of another type, the cast gives null and only the swap from the good
    // wheel to the flat one is skipped; the spare tyre is still shown.
    if (auto* jack = dynamic_cast<JackController*>(bus->jackController.Get())) {
      Show(jack->FlatTire, true);
      Show(jack->Wheel, false);
    }
    Show(bus->ExtraTire, true);
  }
  if (level != nullptr) {
    level->SetObjective(kObjective);
    level->ShowRoadsideScreen(RoadsideScreen::ObjectivePanel, true);
  }
  Show(Particle, false);
}

// wait() leaves the cones standing, so they stay up until this is called.
void TireFlatArea::HideCones() { Show(Cones, false); }

void TireFlatArea::Register(engine::Registry& registry) {
  using C = TireFlatArea;
  registry.Add<C>("TireFlatArea")
      .Field("position", &C::position)
      .Field("ChangeTireUi", &C::ChangeTireUi)
      .Field("Cones", &C::Cones)
      .Field("Particle", &C::Particle)
      .Field("oneTime", &C::oneTime);
}

}  // namespace game
