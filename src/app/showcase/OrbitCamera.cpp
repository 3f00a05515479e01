#include "app/showcase/OrbitCamera.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace app {

void OrbitCamera::LateUpdate() {
  angle = std::fmod(angle + degreesPerSecond * time().deltaTime(), 360.0f);
  Place();
}

void OrbitCamera::Place() {
  // LateUpdate: the target has finished moving for this frame.
  const glm::vec3 centre = target ? target->transform().position() : glm::vec3(0.0f);
  const float a = glm::radians(angle);
  transform().SetPosition(centre + glm::vec3(std::sin(a) * radius, height, std::cos(a) * radius));
  transform().LookAt(centre + lookAtOffset);
}

}  // namespace app
