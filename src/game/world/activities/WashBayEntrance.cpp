/*
 * Takes the bus from the driver and gives it to the wash bay. On entry it hides the driving
 * controls, points WashSystem at this bay, makes the bus body kinematic and cuts engine and
 * control; WashStation::WashingDone later undoes that hold. The level, wash system, vehicle and
 * bus are found separately, and a missing one skips only its own steps.
 */
#include "game/world/activities/WashBayEntrance.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/bus/PlayerBus.h"
#include "game/core/LevelLink.h"
#include "game/world/activities/RoadsideLevel.h"
#include "game/world/activities/WashStation.h"
#include "game/world/activities/WashSystem.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

void WashBayEntrance::OnTriggerEnter(engine::Collider& other) {
  // The active test ignores an enter event that still arrives after the last line has switched
  // this object off.
  if (!other.gameObject().CompareTag("Player") || !gameObject().activeSelf()) return;
  RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world());
  if (level != nullptr) {
    level->ShowRoadsideScreen(RoadsideScreen::GameplayPanel, false);
    level->ShowRoadsideScreen(RoadsideScreen::WheelInput, false);
  }
  // An empty station is passed on too; WashSystem then fills its bar without washing.
  if (WashSystem* wash = LevelLink::Find<WashSystem>(world())) wash->Station = station;
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  if (vehicle != nullptr) {
    if (auto* body = vehicle->body()) {
      // Speed is cleared before the body turns kinematic, so none is left over for when it is
      // released.
      body->SetVelocity(glm::vec3(0.0f));
      body->SetAngularVelocity(glm::vec3(0.0f));
      body->isKinematic = true;
    }
    vehicle->engineRunning = false;
    vehicle->canControl = false;
  }
  if (level != nullptr) {
    level->GiveInstruction("PRESS AND HOLD BUS WASH BTN", false);
    level->SetObjective("WASH YOUR BUS USING WASH BUTTON AND START YOUR JOURNEY");
    level->ShowRoadsideScreen(RoadsideScreen::ObjectivePanel, true);
    level->SetRoadsideFlag(RoadsideFlag::CarWashArea, true);
  }
  auto* bus = LevelLink::Find<PlayerBus>(world());
  engine::GameObject* busObject = bus != nullptr ? bus->busObject() : nullptr;
  // Without a bus object or a pose the bus stays held where it stopped.
  if (busObject != nullptr && pos) {
    busObject->transform().SetPosition(pos->transform().position());
    busObject->transform().SetRotation(pos->transform().rotation());
  }
  gameObject().SetActive(false);
}

void WashBayEntrance::Register(engine::Registry& registry) {
  registry.Add<WashBayEntrance>("WashBayEntrance")
      .Field("pos", &WashBayEntrance::pos)
      .Field("station", &WashBayEntrance::station);
}

}  // namespace game
