/*
 * Registers the component by name, without any fields or operations.
 */
#include "game/modes/CreateRoute.h"

#include "engine/core/Registry.h"

namespace game {

void CreateRoute::Register(engine::Registry& registry) { registry.Add<CreateRoute>("CreateRoute"); }

}  // namespace game
