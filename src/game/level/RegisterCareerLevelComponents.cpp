#include "game/level/RegisterCareerLevelComponents.h"

#include "engine/scene/Registry.h"

namespace game {

void RegisterCareerLevelComponents(engine::Registry& registry) { (void)registry; }

}  // namespace game
