#pragma once
// Starts a fixed group of walkers all at once when its object is activated, for scenes where
// passengers get off: each walks its own route and takes its seat at the end.

#include <vector>

#include "engine/core/Component.h"
#include "game/world/passengers/PassengerAI.h"

namespace engine {
class Registry;
}

namespace game {

class PassengerDrop : public engine::Component {
 public:
  std::vector<engine::Ref<PassengerAI>> passengers;

  // Sets every walker walking and fires its "Walk"; their states stay as they were.
  void Start() override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
