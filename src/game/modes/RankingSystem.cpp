#include "game/modes/RankingSystem.h"

namespace game {

void RankingSystem::SetStarter() { GameStarted = true; }

}  // namespace game
