#pragma once
// The first thing a ray met (PhysicsWorld::Raycast).

#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's attached rigidbody, if any
  glm::vec3 point{0.0f};           // world, metres
  glm::vec3 normal{0.0f};          // unit surface normal at the point
  float distance = 0.0f;           // metres from the ray's origin
};

}  // namespace engine
