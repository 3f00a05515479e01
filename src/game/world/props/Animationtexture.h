#pragma once
// Scrolls the main texture of the object's first material at a steady speed. It keeps counting
// while the renderer is disabled, so a texture shown again jumps to where it would have been.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class Animationtexture : public engine::Component {
 public:
  glm::vec2 Animationspeed{-0.5f, 0.0f};  // texture units per second

  void LateUpdate() override;
  const glm::vec2& offset() const { return uvOffset; }

  static void Register(engine::Registry& registry);

 private:
  glm::vec2 uvOffset{0.0f};
};

}  // namespace game
