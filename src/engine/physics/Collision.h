#pragma once
// What OnCollisionEnter receives: the other side of the contact, seen from the receiver.

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  glm::vec3 point{0.0f};    // world, metres
  glm::vec3 normal{0.0f};   // unit, pointing from the other collider towards the receiver
  float separation = 0.0f;  // metres, negative when the shapes overlap
};

struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // its object
  Rigidbody* rigidbody = nullptr;    // its rigidbody, nullptr for static geometry
  // Velocity of the other side relative to the receiver at the contact, just before the impact
  // (m/s): a ball dropped on the ground sees the ground coming up at it.
  glm::vec3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;  // deepest first, at least one

  float relativeSpeed() const { return glm::length(relativeVelocity); }  // m/s
};

}  // namespace engine
