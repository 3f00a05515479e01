/*
 * Registers the four traffic component types, each through its own static Register, so that a
 * single call makes the whole package known to the registry.
 */
#include "packages/traffic/RegisterTrafficComponents.h"

#include "engine/core/Registry.h"
#include "packages/traffic/TrafficLane.h"
#include "packages/traffic/TrafficStopLine.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/traffic/TrafficVehicle.h"

namespace traffic {

void RegisterTrafficComponents(engine::Registry& registry) {
  TrafficLane::Register(registry);
  TrafficStopLine::Register(registry);
  TrafficVehicle::Register(registry);
  TrafficSystem::Register(registry);
}

}  // namespace traffic
