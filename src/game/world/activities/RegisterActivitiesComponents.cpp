#include "game/world/activities/RegisterActivitiesComponents.h"

#include "engine/scene/Registry.h"

namespace game {

void RegisterActivitiesComponents(engine::Registry& registry) { (void)registry; }

}  // namespace game
