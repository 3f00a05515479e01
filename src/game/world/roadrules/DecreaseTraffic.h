#pragma once
// A traffic thinning zone: the ambient traffic keeps to a few cars from here on (nothing raises it again).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class DecreaseTraffic : public engine::Component {
 public:
  static constexpr int kThinDensity = 5;  // cars around the player

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
