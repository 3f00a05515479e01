#pragma once
// Shows the current bus's snowfall as it drives into the zone; nothing switches it off again
// before the level ends.
// Acts for the player's bus (tag "Player") every time it enters.

#include "engine/core/Component.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class ActiveSnow : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
