#include "game/modes/RegisterModesComponents.h"

#include "engine/core/Registry.h"
#include "game/modes/RankingSystem.h"

namespace game {

void RegisterModesComponents(engine::Registry& registry) { RankingSystem::Register(registry); }

}  // namespace game
