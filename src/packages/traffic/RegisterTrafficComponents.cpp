#include "packages/traffic/RegisterTrafficComponents.h"

#include "engine/core/Registry.h"
#include "packages/traffic/TrafficStopLine.h"
#include "packages/traffic/TrafficSystem.h"

namespace traffic {

void RegisterTrafficComponents(engine::Registry& registry) {
  TrafficSystem::Register(registry);
  TrafficStopLine::Register(registry);
}

}  // namespace traffic
