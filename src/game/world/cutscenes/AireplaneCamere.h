#pragma once
// The airport scenes' camera: it keeps turning toward the plane, a little each frame, so the
// plane stays in view as it lands or takes off.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class AireplaneCamere : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;  // the plane
  float startFieldofView = 60.0f;          // read by no operation
  float targetFieldOfView = 60.0f;         // read by no operation
  float speed = 2.0f;                      // slerp factor per second

  void Update() override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
