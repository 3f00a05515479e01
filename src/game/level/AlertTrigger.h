#pragma once
// A message along the road: when the bus drives in, the instruction panel shows `t` for 3 s
// (game time).

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class AlertTrigger : public engine::Component {
 public:
  std::string t;  // the message

  // Reacts to colliders tagged "Player" only.
  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
