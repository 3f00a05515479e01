#pragma once
// The crane's six hint pictures for a level that explains the controls as they come up: all hidden
// at the start but the first (run the last section forward); the scene shows the others.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class CraneNewTutorial : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  ObjectRef lastArmBack;
  ObjectRef lastArmForward;
  ObjectRef bodyLeft;
  ObjectRef bodyRight;
  ObjectRef feetUp;
  ObjectRef feetDown;

  void Start() override;
  void DeactiveAll();

  static void Register(engine::Registry& registry);
};

}  // namespace game
