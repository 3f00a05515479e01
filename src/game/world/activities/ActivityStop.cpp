/*
 * Sorts the player's entry by the kind of stop and, for fuel or wash, halts the bus and switches
 * the level's screens. Both of those paths take away the driver's controls and end by deactivating
 * this object, so the stop fires once until something activates it again. The level may be
 * missing, in which case the bus is still halted and only the level's part is dropped.
 */
#include "game/world/activities/ActivityStop.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LevelLink.h"
#include "game/world/activities/RoadsideLevel.h"
#include "game/world/activities/WashBayStation.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

void ActivityStop::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world());
  // The first matching flag wins: with FuelArea and BusWash both set, the fuel station opens and
  // the wash is not reached.
  if (FuelArea) {
    OpenFuelStation(level);
  } else if (PoliceStop || RestArea) {
    // Marks the place only; the stop stays armed.
  } else if (BusWash) {
    OpenWashBay(level);
  }
}

void ActivityStop::OpenFuelStation(RoadsideLevel* level) {
  if (level != nullptr) level->ShowRoadsideScreen(RoadsideScreen::GameplayPanel, false);
  if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  if (level != nullptr) level->ShowRoadsideScreen(RoadsideScreen::WheelInput, false);
  StopTheBus();
  if (level != nullptr) level->ShowRoadsideScreen(RoadsideScreen::FuelStationPanel, true);
  gameObject().SetActive(false);
}

void ActivityStop::OpenWashBay(RoadsideLevel* level) {
  if (level != nullptr) {
    level->ShowRoadsideScreen(RoadsideScreen::GameplayPanel, false);
    level->ShowRoadsideScreen(RoadsideScreen::WheelInput, false);
  }
  // The wash is given this stop's station before the level is told that the bus is in the wash
  // area.
  if (auto* wash = LevelLink::Find<WashBayStation>(world())) wash->SetStation(station.Get());
  StopTheBus();
  if (level != nullptr) {
    level->GiveInstruction(kWashInstruction, false);
    level->SetObjective(kWashObjective);
    level->ShowRoadsideScreen(RoadsideScreen::ObjectivePanel, true);
    level->SetRoadsideFlag(RoadsideFlag::CarWashArea, true);
  }
  // The bus is halted before it is set on the pose of pos; without pos it stays where it stopped.
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world()); vehicle != nullptr && pos) {
    vehicle->transform().SetPosition(pos->transform().position());
    vehicle->transform().SetRotation(pos->transform().rotation());
  }
  gameObject().SetActive(false);
}

void ActivityStop::StopTheBus() {
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  if (vehicle == nullptr) return;
  vehicle->HoldStill();
  // The engine goes off with the driver's controls, as the engine button does; the refill's end
  // and the wash's end give both back.
  vehicle->engineRunning = false;
  vehicle->canControl = false;
}

void ActivityStop::Register(engine::Registry& registry) {
  using C = ActivityStop;
  registry.Add<C>("ActivityStop")
      .Field("FuelArea", &C::FuelArea)
      .Field("PoliceStop", &C::PoliceStop)
      .Field("RestArea", &C::RestArea)
      .Field("BusWash", &C::BusWash)
      .Field("pos", &C::pos)
      .Field("station", &C::station);
}

}  // namespace game
