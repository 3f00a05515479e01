#include "game/level/RegisterLevelStartComponents.h"

#include "engine/scene/Registry.h"

namespace game {

void RegisterLevelStartComponents(engine::Registry& registry) { (void)registry; }

}  // namespace game
