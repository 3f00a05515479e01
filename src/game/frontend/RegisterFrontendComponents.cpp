#include "game/frontend/RegisterFrontendComponents.h"

#include "engine/scene/Registry.h"

namespace game {

void RegisterFrontendComponents(engine::Registry& registry) { (void)registry; }

}  // namespace game
