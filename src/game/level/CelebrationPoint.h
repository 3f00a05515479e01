#pragma once
// A row of celebration effects along the road: when the bus drives through (or on
// StartCelebration) they come on one after another, 0.2 s (game time) apart. Each start runs the
// row again; the effects already on stay on.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class CelebrationPoint : public engine::Component {
 public:
  // Seconds (game time) between two effects coming on.
  static constexpr double kStep = 0.2;

  engine::Ref<engine::GameObject> celeb1;
  engine::Ref<engine::GameObject> celeb2;
  engine::Ref<engine::GameObject> celeb3;
  engine::Ref<engine::GameObject> celeb4;

  // Reacts to colliders tagged "Player" only.
  void OnTriggerEnter(engine::Collider& other) override;
  void StartCelebration();

  static void Register(engine::Registry& registry);

 private:
  engine::Routine Celebrate();
};

}  // namespace game
