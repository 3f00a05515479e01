/*
 * Finds the player's bus and stops or frees it, and closes or reopens the traffic's lanes around
 * it. The steps keep no state of their own: each call looks the bus and the level up again, so a
 * scene may hold in one component and release in another. A missing bus, level or traffic system
 * makes a step do less, not fail.
 */
#include "game/world/cutscenes/CutsceneHold.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LevelLink.h"
#include "game/world/cutscenes/CutsceneLevel.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

engine::GameObject* Bus(engine::World& world) {
  // The level's own bus wins; the active player vehicle is asked for only when there is no level
  // or it names no bus. Null when both come up empty.
  if (CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world))
    if (engine::GameObject* bus = level->busObject()) return bus;
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world);
  return vehicle != nullptr ? &vehicle->gameObject() : nullptr;
}

}  // namespace

void CutsceneHold::HoldBus(engine::World& world) {
  if (engine::GameObject* bus = Bus(world)) {
    // A bus with a VehicleController is left to stop itself; the bare body is stopped by hand only
    // when that component is absent.
    if (auto* vehicle = bus->GetComponent<vehicle::VehicleController>()) {
      vehicle->HoldStill();
    } else if (auto* body = bus->GetComponent<engine::Rigidbody>()) {
      body->SetVelocity(glm::vec3(0.0f));
      body->SetAngularVelocity(glm::vec3(0.0f));
      body->isKinematic = true;
    }
  }
  // Outside the bus check, so the pedal lets go even when no bus was found.
  if (CutsceneLevel* level = LevelLink::Find<CutsceneLevel>(world)) level->ReleaseAccelerator();
}

void CutsceneHold::ReleaseBus(engine::World& world) {
  if (engine::GameObject* bus = Bus(world))
    if (auto* body = bus->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
}

glm::vec3 CutsceneHold::BusPosition(engine::World& world) {
  engine::GameObject* bus = Bus(world);
  return bus != nullptr ? bus->transform().position() : glm::vec3(0.0f);
}

void CutsceneHold::HoldTrafficAroundBus(engine::World& world, float radius) {
  if (traffic::TrafficSystem::Instance)
    traffic::TrafficSystem::Instance->DisableWaypointsWithin(BusPosition(world), radius);
}

void CutsceneHold::ClearTrafficAroundBus(engine::World& world, float radius) {
  if (traffic::TrafficSystem::Instance)
    traffic::TrafficSystem::Instance->ClearTrafficWithin(BusPosition(world), radius);
}

// Takes no radius: it reopens the lanes everywhere, whatever distance they were held at.
void CutsceneHold::ReleaseTraffic() {
  if (traffic::TrafficSystem::Instance) traffic::TrafficSystem::Instance->EnableAllWaypoints();
}

void CutsceneHold::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace game
