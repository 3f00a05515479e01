#pragma once
// A trigger that puts the bus that enters it at a set place (`pos`, position then rotation) and
// switches an effect off: the way back from a dead end of the level.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class ResetPosition : public engine::Component {
 public:
  engine::Ref<engine::GameObject> pos;       // where the bus goes
  engine::Ref<engine::GameObject> Particle;  // switched off

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
