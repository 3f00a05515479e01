#pragma once
// A half-line in world space: where a touch points into the scene, or a probe cast by physics.

#include <glm/glm.hpp>

namespace engine {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }  // metres along
};

}  // namespace engine
