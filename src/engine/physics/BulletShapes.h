#pragma once
// Engine-only: Bullet shapes built from a collider's shape and its transform's scale.

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/physics/ColliderShape.h"

namespace engine {

// A Bullet shape with the triangle data a mesh shape reads from (Bullet keeps pointers into it).
struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  std::vector<btScalar> vertices;
  std::vector<int> indices;

  explicit operator bool() const { return shape != nullptr; }
};

// Builds the shape at the given scale (its absolute value per axis). `asConvex` turns a triangle
// mesh into its convex hull, for meshes that move. Empty when the mesh has no triangle.
BuiltShape BuildShape(const ColliderShape& shape, const glm::vec3& scale, bool asConvex);

// Volume in cubic metres at that scale; weighs the colliders of a body for its centre of mass.
float ShapeVolume(const ColliderShape& shape, const glm::vec3& scale);

}  // namespace engine
