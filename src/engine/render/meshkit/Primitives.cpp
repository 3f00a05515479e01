/*
 * Generates closed solids and open strips as flat-shaded meshes. The round shapes and the prism
 * lay out rings of points and let EmitRings join them, while the box places its faces, chamfers
 * and corners directly. Both rely on a reference point inside the shape to turn faces outward, so
 * corner order matters only around a rim. QuadStrip has no inside, and its winding comes from the
 * order of its rails.
 */
#include "engine/render/meshkit/Primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/meshkit/MeshBuilder.h"

namespace engine::meshkit {

namespace {

// Latitude rings of a capsule, north pole first; each ring holds `segments` points. The poles are
// single points so that no sliver triangle is made there.
std::vector<std::vector<glm::vec3>> CapsuleRings(float radius, float length, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  // An even count puts a ring exactly on the equator, where the capsule is split: 5 becomes 6,
  // giving steps of 30 degrees.
  if (rings % 2 != 0) ++rings;
  std::vector<std::vector<glm::vec3>> out;
  const float half = length * 0.5f;
  for (int r = 0; r <= rings; ++r) {
    // The angle runs from 0 at the north pole to pi at the south pole, so cosine gives the height
    // and sine the ring's radius.
    const float lat = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
    const float y = radius * std::cos(lat);
    const float ringRadius = radius * std::sin(lat);
    const bool north = r <= rings / 2;
    if (r == 0 || r == rings) {
      out.push_back({glm::vec3(0.0f, y + (north ? half : -half), 0.0f)});
      continue;
    }
    std::vector<glm::vec3> ring;
    for (int s = 0; s < segments; ++s) {
      const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      ring.emplace_back(ringRadius * std::cos(a), y, ringRadius * std::sin(a));
    }
    // The equator is doubled for a capsule: once for each half sphere, with the band between.
    if (r == rings / 2 && length > 0.0f) {
      std::vector<glm::vec3> lower = ring;
      for (glm::vec3& p : ring) p.y += half;
      for (glm::vec3& p : lower) p.y -= half;
      out.push_back(ring);
      out.push_back(lower);
      continue;
    }
    for (glm::vec3& p : ring) p.y += north ? half : -half;
    out.push_back(ring);
  }
  return out;
}

}  // namespace

void EmitRings(MeshBuilder& builder, const std::vector<std::vector<glm::vec3>>& rings, const glm::vec3& centre) {
  for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
    const auto& a = rings[r];
    const auto& b = rings[r + 1];
    // Neighbouring rings must have equal sizes unless one is a single point; otherwise the
    // indexing below would run past the shorter one.
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t s = 0; s < n; ++s) {
      // Wraps the last point to the first to close the ring: with 8 points, s = 7 joins to t = 0.
      const std::size_t t = (s + 1) % n;
      if (a.size() == 1) {
        builder.TriangleFacingAway(a[0], b[s], b[t], centre);
      } else if (b.size() == 1) {
        builder.TriangleFacingAway(a[s], a[t], b[0], centre);
      } else {
        builder.QuadFacingAway(a[s], a[t], b[t], b[s], centre);
      }
    }
  }
}

Mesh Box(const glm::vec3& size) { return BevelledBox(size, 0.0f); }

Mesh BevelledBox(const glm::vec3& size, float bevel) {
  const glm::vec3 h = size * 0.5f;
  // Stopping at 0.49 of the smallest side leaves every face some width: a side of 1 keeps a flat
  // strip of 0.02.
  const float b = std::clamp(bevel, 0.0f, 0.49f * std::min({size.x, size.y, size.z}));
  // Each corner (sx, sy, sz) gives one point on each of the three faces that meet there.
  auto point = [&](int axis, float sx, float sy, float sz) {
    // All three coordinates are pulled in by the bevel, then the face's own axis is pushed back
    // out. For size 2 and bevel 0.1, corner (1, 1, 1) on the x face is (1, 0.9, 0.9).
    glm::vec3 p{sx * (h.x - b), sy * (h.y - b), sz * (h.z - b)};
    p[axis] = glm::vec3(sx, sy, sz)[axis] * h[axis];
    return p;
  };
  MeshBuilder builder;
  const glm::vec3 centre{0.0f};
  // Listed around the rim, as QuadFacingAway needs; the same sign pairs also pick the four edges
  // parallel to an axis.
  const std::array<std::array<float, 2>, 4> around{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    for (float side : {-1.0f, 1.0f}) {
      std::array<glm::vec3, 4> q{};
      for (int i = 0; i < 4; ++i) {
        glm::vec3 s{0.0f};
        s[axis] = side;
        s[u] = around[i][0];
        s[v] = around[i][1];
        q[i] = point(axis, s.x, s.y, s.z);
      }
      builder.QuadFacingAway(q[0], q[1], q[2], q[3], centre);
    }
    // Without a bevel the three points of a corner coincide, so chamfers would have no area and
    // the six faces already close the box.
    if (b <= 0.0f) continue;
    // The chamfer along the edges parallel to `axis`, between the faces of u and v.
    for (const auto& sign : around) {
      glm::vec3 lo{0.0f};
      glm::vec3 hi{0.0f};
      lo[axis] = -1.0f;
      hi[axis] = 1.0f;
      lo[u] = hi[u] = sign[0];
      lo[v] = hi[v] = sign[1];
      // Runs along the edge on the u face and back on the v face, keeping the four points in rim
      // order.
      builder.QuadFacingAway(point(u, lo.x, lo.y, lo.z), point(u, hi.x, hi.y, hi.z), point(v, hi.x, hi.y, hi.z),
                             point(v, lo.x, lo.y, lo.z), centre);
    }
  }
  // Fills the triangular hole left where three chamfers meet. A bevelled box thus has 12 face, 24
  // chamfer and 8 corner triangles.
  if (b > 0.0f) {
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
          builder.TriangleFacingAway(point(0, sx, sy, sz), point(1, sx, sy, sz), point(2, sx, sy, sz), centre);
  }
  return builder.Build("BevelledBox");
}

Mesh Cylinder(float radius, float height, int sides) {
  sides = std::max(sides, 3);
  const float h = height * 0.5f;
  std::vector<glm::vec3> top, bottom;
  for (int s = 0; s < sides; ++s) {
    const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(sides);
    top.emplace_back(radius * std::cos(a), h, radius * std::sin(a));
    bottom.emplace_back(radius * std::cos(a), -h, radius * std::sin(a));
  }
  MeshBuilder builder;
  // The single points at both ends turn the caps into fans. With 8 sides this makes 8 + 16 + 8 =
  // 32 triangles.
  EmitRings(builder, {{glm::vec3(0, h, 0)}, top, bottom, {glm::vec3(0, -h, 0)}}, glm::vec3(0.0f));
  return builder.Build("Cylinder");
}

Mesh Cone(float radius, float height, int sides) {
  sides = std::max(sides, 3);
  std::vector<glm::vec3> base;
  for (int s = 0; s < sides; ++s) {
    const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(sides);
    base.emplace_back(radius * std::cos(a), 0.0f, radius * std::sin(a));
  }
  MeshBuilder builder;
  // The reference point sits a quarter of the way up, inside the cone. The origin lies in the base
  // plane, so it could not tell which way the base should face.
  EmitRings(builder, {{glm::vec3(0, height, 0)}, base, {glm::vec3(0.0f)}}, glm::vec3(0.0f, height * 0.25f, 0.0f));
  return builder.Build("Cone");
}

// Shares the capsule's rounding, so 5 rings become 6 here too.
Mesh Sphere(float radius, int segments, int rings) { return Capsule(radius, 0.0f, segments, rings); }

Mesh Capsule(float radius, float length, int segments, int rings) {
  MeshBuilder builder;
  EmitRings(builder, CapsuleRings(radius, std::max(length, 0.0f), segments, rings), glm::vec3(0.0f));
  return builder.Build(length > 0.0f ? "Capsule" : "Sphere");
}

Mesh Prism(const std::vector<glm::vec2>& profile, float width) {
  MeshBuilder builder;
  // Fewer than three points enclose no area, so the result is a named but empty mesh.
  if (profile.size() < 3) return builder.Build("Prism");
  glm::vec2 mid{0.0f};
  for (const glm::vec2& p : profile) mid += p;
  // The average of a convex outline's points lies inside it, so it can serve both as the hub of
  // the end caps and as the facing reference.
  mid /= static_cast<float>(profile.size());
  const float h = width * 0.5f;
  std::vector<glm::vec3> left, right;
  for (const glm::vec2& p : profile) {
    // The profile's first coordinate becomes z and its second y.
    left.emplace_back(-h, p.y, p.x);
    right.emplace_back(h, p.y, p.x);
  }
  const glm::vec3 centre{0.0f, mid.y, mid.x};
  EmitRings(builder, {{glm::vec3(-h, mid.y, mid.x)}, left, right, {glm::vec3(h, mid.y, mid.x)}}, centre);
  return builder.Build("Prism");
}

Mesh Wedge(const glm::vec3& size) {
  const glm::vec3 h = size * 0.5f;
  // Three profile corners suffice: for size (2, 1, 4) the slope falls from y = 0.5 at z = -2 to y
  // = -0.5 at z = 2.
  return Prism({{-h.z, -h.y}, {h.z, -h.y}, {-h.z, h.y}}, size.x);
}

Mesh QuadStrip(const std::vector<glm::vec3>& right, const std::vector<glm::vec3>& left) {
  MeshBuilder builder;
  // Extra points on the longer rail are ignored; fewer than two pairs give an empty mesh.
  const std::size_t n = std::min(right.size(), left.size());
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // No facing test is made, so swapping the rails turns the strip over. Both triangles share the
    // diagonal from right[i + 1] to left[i].
    builder.Triangle(right[i], right[i + 1], left[i]);
    builder.Triangle(left[i], right[i + 1], left[i + 1]);
  }
  return builder.Build("QuadStrip");
}

}  // namespace engine::meshkit
