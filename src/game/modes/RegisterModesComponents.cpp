#include "game/modes/RegisterModesComponents.h"

#include "engine/core/Registry.h"
#include "game/modes/RankingSystem.h"

namespace game {

void RegisterModesComponents(engine::Registry& registry) {
  registry.Add<RankingSystem>("RankingSystem")
      .Field("racers", &RankingSystem::racers)
      .Field("GameStarted", &RankingSystem::GameStarted)
      .Op("SetStarter", &RankingSystem::SetStarter);
}

}  // namespace game
