#pragma once
// Circles its object around a target and keeps looking at it: the showcase's turntable view of
// the bus in its street. The camera sits `radius` metres from the target on the ground plane and
// `height` metres above it, and goes round at `degreesPerSecond` of scaled game time.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace app {

class OrbitCamera : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;    // none: circles the world's origin
  float radius = 18.0f;                      // metres
  float height = 6.0f;                       // metres above the target
  float degreesPerSecond = 12.0f;            // positive turns counter-clockwise seen from above
  float angle = 0.0f;                        // degrees, where on the circle it is now (0 is +z of the target)
  glm::vec3 lookAtOffset{0.0f, 1.5f, 0.0f};  // metres from the target's position to the point looked at

  void Start() override { Place(); }
  void LateUpdate() override;

  // Puts the camera at `angle` on its circle, facing the look-at point.
  void Place();
};

}  // namespace app
