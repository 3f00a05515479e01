#pragma once
// A zone that starts an animation when the bus drives in: its animator is left disabled in the
// scene until then.

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Registry;
}  // namespace engine

namespace game {

class AnimatorActivator : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
