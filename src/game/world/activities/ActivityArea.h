#pragma once
// An activity area: while the bus is inside, an activity finished here (a paid refuel, a wash)
// counts as a completed activity of the level.

#include "engine/core/Component.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class ActivityArea : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
