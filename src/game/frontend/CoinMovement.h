#pragma once
// A coin that flies from the world to a coin counter on the screen, shrinking to the counter's
// size on the way.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Registry;
}

namespace game {

class CoinMovement : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> uiObject;  // the on-screen target
  float speed = 10.0f;                          // metres a second, and the scale's rate
  glm::vec3 targetScale{1.0f};

  void Update() override;

  static void Register(engine::Registry& registry);

 private:
  float RenderedDiagonal() const;
};

}  // namespace game
