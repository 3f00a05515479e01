#pragma once
// A touch area that turns a vertical drag into a turn of one object about its own Z axis (a
// dial, a lever), while switched on. The area's pointer-down and pointer-up switch it on and off
// (ActivateTouchpad, DeactivateTouchpad).

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class Touchpad : public engine::Component {
 public:
  engine::Ref<engine::GameObject> targetobject;  // turned; empty: only the pointer is tracked
  float mspeed = 0.05f;                          // degrees per pixel of vertical drag
  static engine::Ref<Touchpad> instance;         // the last Touchpad started
  bool istouchpadactive = false;

  // Forgets the pointer's earlier movement, then switches the turning on.
  void ActivateTouchpad();
  void DeactivateTouchpad();
  // Current and last positions become the pointer's, the delta zero.
  void ResetMousePosition();

  void Start() override;
  void LateUpdate() override;

  static void Register(engine::Registry& registry);

 private:
  // The single touch when exactly one is down; otherwise where the pointer was last seen.
  glm::vec2 PointerPosition();

  glm::vec2 currentMousePosition{0.0f};  // screen pixels
  glm::vec2 mouseDeltaPosition{0.0f};
  glm::vec2 lastMousePosition{0.0f};
  glm::vec2 lastSeenPointer_{0.0f};
};

}  // namespace game
