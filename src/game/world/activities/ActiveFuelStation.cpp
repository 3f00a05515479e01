/*
 * Opens the fuel panel once for a moving player bus and brings it to a halt. The check runs on
 * each stay call, so a bus that enters slowly can still set it off by speeding up inside;
 * fuelstationOpened then blocks repeats until the timer started on exit clears it.
 */
#include "game/world/activities/ActiveFuelStation.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LevelLink.h"
#include "game/world/activities/RoadsideLevel.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

void ActiveFuelStation::OnTriggerStay(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (FuelStationIcon) FuelStationIcon->SetActive(false);
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  // A speed of exactly 3 does not open the panel, 3.1 does.
  if (fuelstationOpened || vehicle == nullptr || !(vehicle->speed > kOpeningSpeed)) return;
  RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world());
  if (level != nullptr) level->ShowRoadsideScreen(RoadsideScreen::FuelStationPanel, true);
  if (auto* body = vehicle->body()) body->SetVelocity(glm::vec3(0.0f));
  if (level != nullptr) level->StartEngine();
  fuelstationOpened = true;
}

void ActiveFuelStation::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (FuelStationIcon) FuelStationIcon->SetActive(true);
  // A bus that returns within the 2 s finds the zone still latched until this call runs.
  Invoke([this] { ActiveStation(); }, kRearmSeconds);
}

void ActiveFuelStation::Register(engine::Registry& registry) {
  registry.Add<ActiveFuelStation>("ActiveFuelStation")
      .Field("FuelStationIcon", &ActiveFuelStation::FuelStationIcon)
      .Op("ActiveStation", &ActiveFuelStation::ActiveStation);
}

}  // namespace game
