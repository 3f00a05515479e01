/*
 * Forwards the registry to RopeSimulation, which lists its own fields and operation.
 */
#include "packages/rope/RegisterRopeComponents.h"

#include "engine/core/Registry.h"
#include "packages/rope/RopeSimulation.h"

namespace rope {

void RegisterRopeComponents(engine::Registry& registry) { RopeSimulation::Register(registry); }

}  // namespace rope
