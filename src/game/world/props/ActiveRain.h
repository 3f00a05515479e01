#pragma once
// Shows the current bus's rain as it drives into the zone: the rain falls around the bus
// wherever it goes until a DeactiveRain zone.
// Acts for the player's bus (tag "Player") every time it enters.

#include "engine/core/Component.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class ActiveRain : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
