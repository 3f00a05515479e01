#pragma once
// A trigger that switches a section of the level on as the bus drives in (on, whatever its name
// says). It stays armed.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class DeactiveScene : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Scene;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
