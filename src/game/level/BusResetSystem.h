#pragma once
// Puts the player's bus back on the road when it is stuck or has left it.
// Stand-in until the bus reset service is built: holds the bus it is given, resets nothing.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class BusResetSystem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> player;  // the bus to reset; handed over by the level start-up

  static void Register(engine::Registry& registry);
};

}  // namespace game
