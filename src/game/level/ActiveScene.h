#pragma once
// A trigger that switches a section of the level on as the bus drives in, and sets the road
// traffic for it. It stays armed: every entry switches the same section on again.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class ActiveScene : public engine::Component {
 public:
  static constexpr int kTrafficDensity = 20;  // vehicles on the roads once the section is on

  engine::Ref<engine::GameObject> scene;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
