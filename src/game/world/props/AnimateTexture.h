#pragma once
// Scrolls the main texture of the object's first material (water, belts, signs) along one axis or
// both, in texture units per second; the axis that does not scroll keeps its speed value as a
// fixed offset. Stands still while the renderer is disabled.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class AnimateTexture : public engine::Component {
 public:
  float X = 0.0f;
  float Y = 0.0f;
  bool XMove = false;  // the first switch set wins: XMove, YMove, BothMove
  bool YMove = false;
  bool BothMove = false;

  void LateUpdate() override;

  static void Register(engine::Registry& registry);

 private:
  float va = 0.0f;    // scrolled along the single axis
  glm::vec2 l{0.0f};  // scrolled along both
};

}  // namespace game
