#include "game/modes/RankingSystem.h"

#include "engine/core/Registry.h"

namespace game {

void RankingSystem::SetStarter() { GameStarted = true; }

void RankingSystem::Register(engine::Registry& registry) {
  registry.Add<RankingSystem>("RankingSystem")
      .Field("racers", &RankingSystem::racers)
      .Field("GameStarted", &RankingSystem::GameStarted)
      .Op("SetStarter", &RankingSystem::SetStarter);
}

}  // namespace game
