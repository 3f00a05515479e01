#include "game/bus/RegisterBusComponents.h"

#include "engine/scene/Registry.h"
#include "game/bus/myController.h"

namespace game {

void RegisterBusComponents(engine::Registry& registry) { registry.Add<myController>("myController"); }

}  // namespace game
