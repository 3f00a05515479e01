#pragma once
// The race's live ranking: the racing buses and the start of the race.
// Stand-in until the race ranking is built: keeps the racers and the start flag, ranks nothing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class RankingSystem : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> racers;  // the buses in the race, the player's among them
  bool GameStarted = false;                             // the race has begun

  // Starts the race.
  void SetStarter();

  static void Register(engine::Registry& registry);
};

}  // namespace game
