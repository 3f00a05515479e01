#include "game/world/roadrules/RegisterRoadRulesComponents.h"

#include "engine/core/Registry.h"
#include "game/world/roadrules/ToolPlaza.h"

namespace game {

void RegisterRoadRulesComponents(engine::Registry& registry) { ToolPlaza::Register(registry); }

}  // namespace game
