#pragma once
// A zone in the woods: the level's falling leaves show as the player's bus (tag "Player") drives
// in, every time, and the bus's LeavesSystem is switched on to clear them again.

#include "engine/core/Component.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class ActivateLeaves : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
