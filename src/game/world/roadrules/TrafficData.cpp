/*
 * Registers the marker under its name, with no fields or operations.
 */
#include "game/world/roadrules/TrafficData.h"

#include "engine/core/Registry.h"

namespace game {

void TrafficData::Register(engine::Registry& registry) { registry.Add<TrafficData>("TrafficData"); }

}  // namespace game
