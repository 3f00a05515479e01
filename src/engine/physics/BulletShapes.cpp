/*
 * Turns a collider's description into a Bullet shape, and estimates its volume from the same
 * description. BuildShape drops the sign of the scale and picks a maker by kind; primitives are
 * clamped to a smallest size, while a mesh becomes either a convex hull or a triangle tree. A mesh
 * without usable data yields a BuiltShape that tests false, so callers must check it before use.
 * ShapeVolume repeats the sizing rules for the primitives without the clamp.
 */
#include "engine/physics/BulletShapes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/assets/AssetTypes.h"
#include "engine/physics/BulletMath.h"

namespace engine {

namespace {

// Below a millimetre Bullet's margins and solver stop making sense.
constexpr float kMinExtent = 0.001f;
// Hulls of detailed meshes are reduced: contact cost grows with the hull's vertex count.
constexpr int kHullVertexBudget = 64;

float MaxComponent(const glm::vec3& v) { return std::max(v.x, std::max(v.y, v.z)); }

// Bullet wants half extents, so a size of 2 at scale 3 gives 3. The margin is a quarter of the
// smallest half extent, capped at 0.04: a half extent of 0.1 gets 0.025, and from 0.16 up the cap
// holds.
std::unique_ptr<btCollisionShape> MakeBox(const ColliderShape& s, const glm::vec3& scale) {
  const glm::vec3 half = glm::max(glm::abs(s.size) * scale * 0.5f, glm::vec3(kMinExtent));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // The margin sits inside a box; a thin box needs a thinner one to keep its faces flat.
  box->setMargin(std::min(0.04f, 0.25f * std::min(half.x, std::min(half.y, half.z))));
  return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const ColliderShape& s, const glm::vec3& scale) {
  const int axis = std::clamp(s.direction, 0, 2);
  // Bullet's capsules are round, so an uneven scale across the axis cannot be followed; the larger
  // of the two other axes sets the radius.
  const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float radius = std::max(std::abs(s.radius) * across, kMinExtent);
  // Bullet's height is the straight part between the caps.
  const float straight = std::max(0.0f, std::abs(s.height) * scale[axis] - 2.0f * radius);
  // The height includes both caps: height 2 and radius 0.5 at scale 1 leave a straight part of 1,
  // and a height of 1 or less leaves 0, which is a sphere.
  switch (axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(radius, straight);
    case 2: return std::make_unique<btCapsuleShapeZ>(radius, straight);
    default: return std::make_unique<btCapsuleShape>(radius, straight);
  }
}

BuiltShape MakeHull(const Mesh& mesh, const glm::vec3& scale) {
  BuiltShape built;
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounds update, which then runs once after the loop instead of once
  // per point. The scale is baked into the points.
  for (const glm::vec3& p : mesh.positions) hull->addPoint(ToBt(p * scale), false);
  hull->recalcLocalAabb();
  if (hull->getNumPoints() > kHullVertexBudget) hull->optimizeConvexHull();
  hull->setMargin(0.01f);
  built.shape = std::move(hull);
  return built;
}

BuiltShape MakeTriangles(const Mesh& mesh, const glm::vec3& scale) {
  BuiltShape built;
  const auto vertexCount = static_cast<std::uint32_t>(mesh.positions.size());
  // The bound drops an incomplete triangle at the end: 7 indices give two triangles, and the last
  // index is ignored.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;  // a broken triangle is skipped
    built.indices.insert(built.indices.end(), {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
  }
  if (built.indices.empty()) return built;
  // Every position is copied, even one that no kept triangle uses, so that the indices still point
  // at the right vertices.
  built.vertices.reserve(mesh.positions.size() * 3);
  for (const glm::vec3& p : mesh.positions) {
    const glm::vec3 q = p * scale;
    built.vertices.insert(built.vertices.end(), {q.x, q.y, q.z});
  }
  // The array stores pointers into the two vectors, so they must be full by now and must not grow
  // later. Moving the BuiltShape is fine, because a moved vector keeps its heap buffer.
  built.triangles = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(built.indices.size() / 3), built.indices.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(mesh.positions.size()), built.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
  built.shape = std::make_unique<btBvhTriangleMeshShape>(built.triangles.get(), true);
  return built;
}

}  // namespace

BuiltShape BuildShape(const ColliderShape& s, const glm::vec3& signedScale, bool asConvex) {
  const glm::vec3 scale = glm::abs(signedScale);
  BuiltShape built;
  switch (s.kind) {
    case ColliderShape::Kind::Box: built.shape = MakeBox(s, scale); break;
    case ColliderShape::Kind::Sphere:
      built.shape = std::make_unique<btSphereShape>(std::max(std::abs(s.radius) * MaxComponent(scale), kMinExtent));
      break;
    case ColliderShape::Kind::Capsule: built.shape = MakeCapsule(s, scale); break;
    case ColliderShape::Kind::Mesh:
      // Leaves the shape null, as does a triangle mesh in which no triangle survives the index
      // check.
      if (s.mesh == nullptr || s.mesh->positions.empty()) break;
      if (s.convex || asConvex) return MakeHull(*s.mesh, scale);
      return MakeTriangles(*s.mesh, scale);
  }
  return built;
}

float ShapeVolume(const ColliderShape& s, const glm::vec3& signedScale) {
  const glm::vec3 scale = glm::abs(signedScale);
  const float pi = glm::pi<float>();
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      const glm::vec3 size = glm::abs(s.size) * scale;
      return size.x * size.y * size.z;
    }
    case ColliderShape::Kind::Sphere: {
      const float r = std::abs(s.radius) * MaxComponent(scale);
      return 4.0f / 3.0f * pi * r * r * r;
    }
    // The same split as in MakeCapsule: radius 0.5 and height 2 at scale 1 give a cylinder of
    // 0.785 plus a sphere of 0.524, about 1.309.
    case ColliderShape::Kind::Capsule: {
      const int axis = std::clamp(s.direction, 0, 2);
      const float r = std::abs(s.radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      const float straight = std::max(0.0f, std::abs(s.height) * scale[axis] - 2.0f * r);
      return pi * r * r * straight + 4.0f / 3.0f * pi * r * r * r;
    }
    case ColliderShape::Kind::Mesh: {
      if (s.mesh == nullptr || s.mesh->positions.empty()) return 0.0f;
      // A mesh counts as its bounding box, which takes one pass and also works for open meshes. A
      // flat mesh therefore has volume 0.
      glm::vec3 lo(s.mesh->positions.front()), hi(lo);
      for (const glm::vec3& p : s.mesh->positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
      const glm::vec3 size = (hi - lo) * scale;
      return size.x * size.y * size.z;
    }
  }
  return 0.0f;
}

}  // namespace engine
