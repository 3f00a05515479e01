#pragma once
// A hanging rope simulated by the physics world: its top end is held at a point that the game
// moves (a crane's boom tip), its bottom end carries a rigidbody (a hook) that swings under it.
// The rope is made of point masses joined by links; its length is the sum of their rest lengths,
// and changing it re-tensions every link, so the load rises or sinks on the next steps.

#include <glm/glm.hpp>

namespace engine {

class Rigidbody;

struct RopeDesc {
  glm::vec3 top{0.0f};        // world point the top end is held at, metres
  float length = 5.0f;        // metres, from the top to the load
  int segments = 16;          // links along the rope; more hang more smoothly
  float mass = 2.0f;          // kg of the whole rope (the load's mass is its body's)
  Rigidbody* load = nullptr;  // hangs from the bottom end; none leaves the end free
};

// The shortest rope a length change leaves, metres: a zero or negative rest length would fold the
// links onto one another.
inline constexpr float kMinRopeLength = 0.2f;

}  // namespace engine
