#include "game/frontend/RegisterCareerMapComponents.h"

#include "engine/scene/Registry.h"

namespace game {

void RegisterCareerMapComponents(engine::Registry& registry) { (void)registry; }

}  // namespace game
