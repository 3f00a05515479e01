#pragma once
// Hides the current bus's rain as it drives into the zone, whichever zone switched it on.
// Acts for the player's bus (tag "Player") every time it enters.

#include "engine/core/Component.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class DeactiveRain : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
