#pragma once
// A spray of water: the object's children are drops that fall from its origin and start again at
// the top, each a little later than the one before and a little off to the side, so the stream
// reads as running water. It runs while the object is shown (the wash sprays are shown and hidden
// with the wash).

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class WaterSpray : public engine::Component {
 public:
  float height = 3.0f;                  // metres a drop falls
  float speed = 6.0f;                   // metres per second
  glm::vec3 spread{0.35f, 0.0f, 0.5f};  // the sideways reach of the stream at the bottom, metres

  void Update() override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
