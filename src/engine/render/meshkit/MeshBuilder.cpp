/*
 * Grows one mesh from loose triangles and from whole transformed meshes, then hands it over.
 * Triangles and quads end in the explicit-UV Triangle, which computes the face normal and pushes
 * three fresh vertices; Append copies vertices directly and shifts the indices instead. Both
 * routes keep the position, normal, UV and colour arrays equally long, which the indices rely on.
 */
#include "engine/render/meshkit/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine::meshkit {

namespace {

// Compared with the length of a cross product, which is twice the triangle's area, so no halving
// is needed.
constexpr float kMinDoubleArea = 2.0e-6f;  // twice a square millimetre, in square metres

// Texture coordinates projected on the plane the face is most turned to, in metres, so paint
// wraps and road textures tile at a steady scale on every side.
glm::vec2 BoxProjection(const glm::vec3& p, const glm::vec3& n) {
  // Signs are dropped, so opposite faces share a projection. Ties go to y first, then x: a
  // 45-degree slope between x and y is mapped like a floor.
  const glm::vec3 a = glm::abs(n);
  if (a.y >= a.x && a.y >= a.z) return {p.x, p.z};
  if (a.x >= a.z) return {p.z, p.y};
  return {p.x, p.y};
}

}  // namespace

Bounds MeshBounds(const Mesh& mesh) {
  // The box starts at a real vertex, since starting from zero would stretch it to the origin for a
  // mesh lying elsewhere.
  if (mesh.positions.empty()) return {};
  Bounds b{mesh.positions.front(), mesh.positions.front()};
  for (const glm::vec3& p : mesh.positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

void MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  const glm::vec3 cross = glm::cross(b - a, c - a);
  const float length = glm::length(cross);
  // Also keeps the division below away from zero. Legs of 1 mm and 1 mm give 1e-6 and are dropped;
  // 2 mm and 2 mm give 4e-6 and stay.
  if (length < kMinDoubleArea) return;
  const glm::vec3 n = cross / length;
  Triangle(a, b, c, BoxProjection(a, n), BoxProjection(b, n), BoxProjection(c, n));
}

void MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec2& ua,
                           const glm::vec2& ub, const glm::vec2& uc) {
  const glm::vec3 cross = glm::cross(b - a, c - a);
  const float length = glm::length(cross);
  if (length < kMinDoubleArea) return;
  const glm::vec3 n = cross / length;
  Push(a, n, ua, color_);
  Push(b, n, ub, color_);
  Push(c, n, uc, color_);
}

void MeshBuilder::TriangleFacingAway(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                     const glm::vec3& centre) {
  const glm::vec3 n = glm::cross(b - a, c - a);
  // `centre` has to lie behind the face. Only the sign of the dot product counts, so neither
  // vector is normalised; a result of zero keeps the order given.
  const glm::vec3 outward = (a + b + c) / 3.0f - centre;
  if (glm::dot(n, outward) < 0.0f) {
    Triangle(a, c, b);
  } else {
    Triangle(a, b, c);
  }
}

void MeshBuilder::QuadFacingAway(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                                 const glm::vec3& centre) {
  // The split runs along a-c, so the corners must follow the rim. Each half is turned on its own,
  // and if two neighbouring corners coincide, the collapsed half is dropped while the other
  // remains.
  TriangleFacingAway(a, b, c, centre);
  TriangleFacingAway(a, c, d, centre);
}

void MeshBuilder::Append(const Mesh& part, const glm::mat4& transform) {
  // The inverse transpose keeps normals perpendicular under uneven scaling. It needs an invertible
  // transform, so no axis may be scaled to zero.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // Taken before any vertex is added: with 6 vertices already here, the part's index 2 becomes 8.
  const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
  for (std::size_t i = 0; i < part.positions.size(); ++i) {
    const glm::vec3 p = glm::vec3(transform * glm::vec4(part.positions[i], 1.0f));
    // Attributes the part lacks are filled in, with an up normal, zero UV and the current colour,
    // so the arrays stay aligned.
    const glm::vec3 n =
        i < part.normals.size() ? glm::normalize(normalMatrix * part.normals[i]) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec2 uv = i < part.uvs.size() ? part.uvs[i] : glm::vec2(0.0f);
    const glm::vec4 color = i < part.colors.size() ? part.colors[i] : color_;
    mesh_.positions.push_back(p);
    mesh_.normals.push_back(n);
    mesh_.uvs.push_back(uv);
    mesh_.colors.push_back(color);
  }
  // A mirroring transform turns every winding inside out; swap two corners to keep faces outward.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
  for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
    mesh_.indices.push_back(base + part.indices[i]);
    mesh_.indices.push_back(base + part.indices[mirrored ? i + 2 : i + 1]);
    mesh_.indices.push_back(base + part.indices[mirrored ? i + 1 : i + 2]);
  }
}

void MeshBuilder::Append(const Mesh& part, const glm::mat4& transform, const glm::vec4& color) {
  // Marks where the part's colours will begin, so the fill leaves earlier geometry alone.
  const std::size_t first = mesh_.colors.size();
  Append(part, transform);
  std::fill(mesh_.colors.begin() + static_cast<std::ptrdiff_t>(first), mesh_.colors.end(), color);
}

Mesh MeshBuilder::Build(const std::string& name) {
  Mesh out = std::move(mesh_);
  out.name = name;
  // A moved-from mesh has no guaranteed contents, so a fresh one is assigned. The current colour
  // carries over to the next mesh.
  mesh_ = Mesh{};
  return out;
}

void MeshBuilder::Push(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv, const glm::vec4& color) {
  // The index is read before the position is pushed, so it names the new vertex.
  mesh_.indices.push_back(static_cast<std::uint32_t>(mesh_.positions.size()));
  mesh_.positions.push_back(p);
  mesh_.normals.push_back(n);
  mesh_.uvs.push_back(uv);
  mesh_.colors.push_back(color);
}

}  // namespace engine::meshkit
