#pragma once
// A coin pick-up on the road, worth 50 coins each time the player's bus touches it until it is
// removed, 2 s after the first touch.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class CollectCoins : public engine::Component {
 public:
  static constexpr int kCoins = 50;
  static constexpr float kRemoveAfter = 2.0f;  // seconds

  engine::Ref<engine::GameObject> coin;      // not used
  engine::Ref<engine::GameObject> particle;  // pick-up sparkle

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);

 private:
  bool removing_ = false;
};

}  // namespace game
