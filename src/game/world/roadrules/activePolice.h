#pragma once
// A zone that brings an object into view (the officers at a checkpoint) as the bus arrives.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class activePolice : public engine::Component {
 public:
  engine::Ref<engine::GameObject> o;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
