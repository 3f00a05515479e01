#pragma once
// Collects flat-shaded triangles into an engine::Mesh. Every triangle gets its own three vertices
// and its face normal, so the facets of the low-poly look read under light. Positions are in
// metres; colours are linear RGBA.

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/assets/AssetTypes.h"

namespace engine::meshkit {

// Axis-aligned box around a mesh, in the mesh's own space (metres).
struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  glm::vec3 Size() const { return max - min; }
  glm::vec3 Centre() const { return (min + max) * 0.5f; }
};

// The box around every position of `mesh`; a zero box for an empty mesh.
Bounds MeshBounds(const Mesh& mesh);

// A move to `t` (metres).
inline glm::mat4 At(const glm::vec3& t) { return glm::translate(glm::mat4(1.0f), t); }
// A move to `t` after a turn of `radians` about `axis`.
inline glm::mat4 AtTurned(const glm::vec3& t, float radians, const glm::vec3& axis) {
  return glm::rotate(At(t), radians, axis);
}

class MeshBuilder {
 public:
  // Colour given to the triangles added from now on.
  void SetColor(const glm::vec4& color) { color_ = color; }

  // A triangle wound counter-clockwise as seen from the side it faces. Degenerate triangles
  // (area below a square millimetre) are dropped: they shade as noise and help nothing.
  void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
  // The same with explicit texture coordinates.
  void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec2& ua, const glm::vec2& ub,
                const glm::vec2& uc);
  // A triangle turned to face away from `centre`: the convex shapes use it so that their
  // windings never depend on the order the corners were listed in.
  void TriangleFacingAway(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& centre);
  // A planar quad a-b-c-d listed around its rim, facing away from `centre`.
  void QuadFacingAway(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                      const glm::vec3& centre);

  // Appends `part` moved by `transform`; the part keeps its own colours.
  void Append(const Mesh& part, const glm::mat4& transform);
  // Appends `part` moved by `transform`, painted in `color`.
  void Append(const Mesh& part, const glm::mat4& transform, const glm::vec4& color);

  Bounds CurrentBounds() const { return MeshBounds(mesh_); }
  bool Empty() const { return mesh_.indices.empty(); }
  // The mesh so far, named `name`; the builder is left empty.
  Mesh Build(const std::string& name = {});

 private:
  void Push(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv, const glm::vec4& color);

  Mesh mesh_;
  glm::vec4 color_{1.0f};
};

}  // namespace engine::meshkit
