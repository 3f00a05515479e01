// Checks the kit's primitives, the mesh builder and the road ribbon for the faults that show on
// screen: broken index lists, bad normals, slivers, inside-out faces, roads that fold at bends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/meshkit/MeshBuilder.h"
#include "engine/render/meshkit/Primitives.h"
#include "engine/render/meshkit/RoadRibbon.h"
#include "support/MeshChecks.h"

namespace engine::meshkit {
namespace {

using testing_support::ExpectWellFormed;
using testing_support::Faces;
using testing_support::SignedVolume;

TEST(MeshKitPrimitives, ClosedShapesFaceOutwardAndEncloseTheirVolume) {
  const float pi = 3.14159265f;
  const struct {
    const char* name;
    Mesh mesh;
    float minVolume;  // cubic metres
    float maxVolume;
  } cases[] = {
      {"box", Box({1, 2, 3}), 5.999f, 6.001f},
      // 1 m cube less 12 edge chamfers (0.005 x 0.8) and 8 corners (5/6 of 0.001).
      {"bevelled box", BevelledBox({1, 1, 1}, 0.1f), 0.945f, 0.9456f},
      // A hexagonal prism: 6/2 r^2 sin(60 degrees) h.
      {"cylinder", Cylinder(1.0f, 2.0f, 6), 5.195f, 5.197f},
      {"cone", Cone(1.0f, 3.0f, 4), 1.999f, 2.001f},
      {"sphere", Sphere(1.0f, 8, 6), 0.7f * 4.0f / 3.0f * pi, 4.0f / 3.0f * pi},
      {"capsule", Capsule(0.5f, 2.0f, 8, 6), 0.7f * (pi * 0.5f + pi / 6.0f), pi * 0.5f + pi / 6.0f},
      {"wedge", Wedge({1, 2, 3}), 2.999f, 3.001f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectWellFormed(c.mesh);
    const float volume = SignedVolume(c.mesh);
    EXPECT_GE(volume, c.minVolume);
    EXPECT_LE(volume, c.maxVolume);
  }
}

const glm::vec4 kRed{0.9f, 0.1f, 0.08f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

TEST(MeshKitPrimitives, BuilderAppendsMovedPaintedPartsAndMirrorsKeepFacesOutward) {
  MeshBuilder builder;
  builder.Append(Box({1, 1, 1}), At({10, 0, 0}), kRed);
  builder.Append(Box({1, 1, 1}), glm::scale(At({-10, 0, 0}), glm::vec3(-2, 1, 1)));
  const Mesh mesh = builder.Build("Pair");
  ExpectWellFormed(mesh);
  const Bounds b = MeshBounds(mesh);
  EXPECT_NEAR(b.min.x, -11.0f, 1e-4f);
  EXPECT_NEAR(b.max.x, 10.5f, 1e-4f);
  EXPECT_NEAR(SignedVolume(mesh), 3.0f, 1e-3f);
  EXPECT_EQ(mesh.colors.front(), kRed);
  EXPECT_EQ(mesh.colors.back(), kWhite);

  // Travelling +z, the right rail is at -x: the strip must face the sky.
  const Mesh strip = QuadStrip({{-1, 0, 0}, {-1, 0, 2}, {-1, 0, 4}}, {{1, 0, 0}, {1, 0, 2}, {1, 0, 4}});
  ExpectWellFormed(strip);
  EXPECT_EQ(strip.indices.size(), 12u);
  for (const glm::vec3& n : strip.normals) EXPECT_GT(n.y, 0.999f);
}

// The points of `mesh` lying within 1 cm of the given plane x = at (axis 0) or z = at (axis 2).
float SpanAcross(const Mesh& mesh, int axis, float at) {
  const int other = axis == 0 ? 2 : 0;
  float lo = 1e9f, hi = -1e9f;
  for (const glm::vec3& p : mesh.positions) {
    if (std::abs(p[axis] - at) > 0.01f) continue;
    lo = std::min(lo, p[other]);
    hi = std::max(hi, p[other]);
  }
  return hi - lo;
}

TEST(MeshKitRoad, RoadKeepsItsWidthAtTheEndsAndFacesUpThroughBends) {
  const struct {
    const char* name;
    std::vector<glm::vec2> points;
    glm::vec2 endDirection;
  } cases[] = {
      {"L-shape", {{0, 0}, {0, 40}, {40, 40}}, {1, 0}},
      {"sharp bend", {{0, 0}, {0, 40}, {30, 10}}, glm::normalize(glm::vec2(1, -1))},
      {"winding", {{0, 0}, {0, 20}, {-15, 35}, {-15, 60}, {10, 80}}, glm::normalize(glm::vec2(25, 20))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RoadMeshes road = RoadRibbon(c.points, {8.0f, 2, 3.0f});
    ExpectWellFormed(road.surface);
    ExpectWellFormed(road.markings);
    ExpectWellFormed(road.kerbs);
    EXPECT_NEAR(SpanAcross(road.surface, 2, 0.0f), 8.0f, 1e-3f);
    // Width across the last point, measured along the end's side direction.
    const glm::vec2 end = c.points.back();
    const glm::vec2 side{c.endDirection.y, -c.endDirection.x};
    float lo = 1e9f, hi = -1e9f;
    for (const glm::vec3& p : road.surface.positions) {
      const glm::vec2 q = glm::vec2(p.x, p.z) - end;
      if (std::abs(glm::dot(q, c.endDirection)) > 0.01f) continue;
      lo = std::min(lo, glm::dot(q, side));
      hi = std::max(hi, glm::dot(q, side));
    }
    EXPECT_NEAR(hi - lo, 8.0f, 1e-3f);
    // A crossed or folded triangle at a joint would face down.
    for (const Mesh* mesh : {&road.surface, &road.markings})
      for (const glm::vec3& n : mesh->normals) ASSERT_GT(n.y, 0.999f) << mesh->name;
    EXPECT_GT(MeshBounds(road.markings).min.y, MeshBounds(road.surface).max.y);
    EXPECT_NEAR(MeshBounds(road.kerbs).max.y, 0.15f, 1e-4f);
  }
}

TEST(MeshKitRoad, MitreAtAHairpinIsCappedByTheLimit) {
  const std::vector<glm::vec2> hairpin{{0, 0}, {0, 40}, {2, 0}};
  const std::vector<glm::vec2> left = OffsetPolyline(hairpin, 4.0f, 3.0f);
  ASSERT_EQ(left.size(), 3u);
  EXPECT_LE(glm::distance(left[1], hairpin[1]), 12.0f + 1e-3f);
  EXPECT_GT(glm::distance(left[1], hairpin[1]), 4.0f);
  const std::vector<glm::vec2> square = OffsetPolyline({{0, 0}, {0, 10}, {10, 10}}, 2.0f, 3.0f);
  // A left turn through a right angle: the left rail is the inside, mitred at sqrt(2) times
  // the offset from the corner.
  EXPECT_NEAR(square[1].x, 2.0f, 1e-4f);
  EXPECT_NEAR(square[1].y, 8.0f, 1e-4f);
  const std::vector<glm::vec2> outside = OffsetPolyline({{0, 0}, {0, 10}, {10, 10}}, -2.0f, 3.0f);
  EXPECT_NEAR(outside[1].x, -2.0f, 1e-4f);
  EXPECT_NEAR(outside[1].y, 12.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::meshkit
