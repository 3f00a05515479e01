#pragma once
// A toll booth whose boom lifts while the bus stands beside it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Collider;
class Registry;
}  // namespace engine

namespace game {

class ToolBoth : public engine::Component {
 public:
  engine::Ref<engine::Animator> stick;  // the boom: bool "Open"
  float desiredvalue = 0.0f;            // read by nothing

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
