#include "game/bus/RegisterBusComponents.h"

#include "engine/core/Registry.h"
#include "game/bus/RegisterBusControllerComponents.h"
#include "game/bus/RegisterPedalComponents.h"

namespace game {

// Each group of the bus subsystem registers its own components.
void RegisterBusComponents(engine::Registry& registry) {
  RegisterBusControllerComponents(registry);
  RegisterPedalComponents(registry);
}

}  // namespace game
