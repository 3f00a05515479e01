#include "packages/traffic/TrafficSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace traffic {

engine::Ref<TrafficSystem> TrafficSystem::Instance;

void TrafficSystem::Awake() {
  if (!Instance) Instance = this;
}

void TrafficSystem::SetDensity(int vehicles) { density = vehicles < 0 ? 0 : vehicles; }

void TrafficSystem::ClearTrafficWithin(glm::vec3 /*centre*/, float /*radius*/) {}

void TrafficSystem::DisableWaypointsWithin(glm::vec3 centre, float radius) {
  disabledZones_.push_back({centre, radius});
}

void TrafficSystem::EnableAllWaypoints() { disabledZones_.clear(); }

bool TrafficSystem::IsDisabledAt(glm::vec3 point) const {
  for (const Zone& zone : disabledZones_)
    if (glm::distance(zone.centre, point) <= zone.radius) return true;
  return false;
}

void TrafficSystem::PlayerVehicleChanged(engine::GameObject* vehicle) { playerVehicle_ = vehicle; }

void TrafficSystem::Register(engine::Registry& registry) {
  registry.Add<TrafficSystem>("TrafficSystem")
      .Field("density", &TrafficSystem::density)
      .Op("EnableAllWaypoints", &TrafficSystem::EnableAllWaypoints);
}

}  // namespace traffic
