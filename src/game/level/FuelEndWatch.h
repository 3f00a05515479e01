#pragma once
// Watches the tank of the player's bus: when it runs dry the fuel-out panel comes up and its
// count (LevelFailCountDown) starts; fuel bought before the count ends (the panel's full-tank
// button, an advert, a station the bus coasts into) takes the panel down and stops the count.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class LevelFailCountDown;

class FuelEndWatch : public engine::Component {
 public:
  engine::Ref<engine::GameObject> FuelEndPanel;  // "OUT OF FUEL", with the count on it
  engine::Ref<LevelFailCountDown> countDown;     // on an object inside the panel

  void Update() override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
