#pragma once
// What a collider's shape is, in the collider's own terms (local metres, before the transform's
// scale). The physics world builds its Bullet shape from this and rebuilds it when it changes.

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

struct Mesh;

struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  glm::vec3 size{1.0f};  // Box: full size
  float radius = 0.5f;   // Sphere, Capsule
  float height = 2.0f;   // Capsule: end to end, caps included
  int direction = 1;     // Capsule: axis, 0 = X, 1 = Y, 2 = Z
  bool convex = false;   // Mesh: use the convex hull of its points
  const Mesh* mesh = nullptr;
  std::uint64_t meshVersion = 0;  // changes whenever the mesh is replaced

  bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
