#pragma once
// Interface motion that keeps going while the game is paused (real time): a pulse of the scale,
// a bob, a sway, an ellipse, a steady turn. Each switch eases its value toward a sine of the real
// time; with both up-down and vertical on, vertical is applied last.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class scale_animation : public engine::Component {
 public:
  bool animate_scale = false;
  float scale_speed = 3.0f;
  float scale_size = 10.0f;  // the pulse adds up to 1 / scale_size to the scale
  bool animate_updown = false;
  float updown_speed = 3.0f;
  float updown_length = 10.0f;  // canvas units
  bool animate_horizontal = false;
  float h_speed = 3.0f;
  float h_length = 10.0f;
  bool animate_vertical = false;
  float v_speed = 3.0f;
  float v_length = 10.0f;
  bool rotation = false;
  float x = 0.0f;  // the turning axis
  float y = 0.0f;
  float z = 1.0f;
  float speed = 20.0f;  // degrees per second

  void Update() override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
