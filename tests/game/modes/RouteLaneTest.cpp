// The route line down the right-hand half of the road: wherever the path runs across a two-way
// road, the line runs in the middle of the half to the right of travel, and meets the path at
// both ends; round a bend it stays on the road.

#include "game/modes/RouteLane.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/navigation/NavMesh.h"

using game::RouteLane;

namespace {

// A road 14 m wide along x (z in [-7, 7]) from x = 0 to 300, then north along z from x = 286 to
// 300 up to z = 200. With 1 m kept from the edges, the mesh spans z in [-6, 6] on the first leg.
engine::NavMesh& Road() {
  static engine::NavMesh mesh;
  if (!mesh.valid()) {
    std::vector<glm::vec3> v;
    std::vector<std::uint32_t> i;
    auto quad = [&](float x0, float z0, float x1, float z1) {
      const auto base = static_cast<std::uint32_t>(v.size());
      v.insert(v.end(), {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}});
      i.insert(i.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    };
    quad(0, -7, 300, 7);
    quad(286, 7, 300, 200);
    EXPECT_EQ(mesh.Build(v, i), "");
  }
  return mesh;
}

}  // namespace

TEST(RouteLane, RunsInTheMiddleOfTheRightHandHalfOfTheRoad) {
  struct Case {
    const char* name;
    glm::vec3 from, to;
    float laneZ;  // where the line runs, away from its ends
  } cases[] = {
      {"eastward down the middle", {10, 0, 0}, {250, 0, 0}, -3.0f},
      {"eastward hugging the left kerb", {10, 0, 5}, {250, 0, 5}, -3.0f},
      {"westward hugging its left kerb", {250, 0, -5}, {10, 0, -5}, 3.0f},
      {"westward down the middle", {250, 0, 0}, {10, 0, 0}, 3.0f},
  };
  for (const Case& c : cases) {
    const std::vector<glm::vec3> line = RouteLane::Points({c.from, c.to}, Road());
    ASSERT_GE(line.size(), 2u) << c.name;
    EXPECT_EQ(line.front(), c.from) << c.name << ": starts at the bus";
    EXPECT_EQ(line.back(), c.to) << c.name << ": ends at the stop";
    // Read along the line every 10 m, away from its ends (thinned, a straight has few points).
    for (float x = 50.0f; x <= 210.0f; x += 10.0f) {
      float z = 1e9f;
      for (size_t i = 1; i < line.size(); ++i) {
        const glm::vec3 a = line[i - 1], b = line[i];
        if ((x - a.x) * (x - b.x) <= 0.0f && a.x != b.x) z = a.z + (b.z - a.z) * (x - a.x) / (b.x - a.x);
      }
      EXPECT_NEAR(z, c.laneZ, 0.3f) << c.name << " at x " << x;
    }
  }
}

TEST(RouteLane, RoundABendEveryStretchStaysOnTheRoad) {
  engine::NavMeshPath path;
  ASSERT_TRUE(Road().CalculatePath({20, 0, 0}, {293, 0, 180}, path));
  const std::vector<glm::vec3> line = RouteLane::Points(path.corners, Road());
  ASSERT_GE(line.size(), 3u);
  for (size_t i = 1; i < line.size(); ++i)
    EXPECT_TRUE(Road().SegmentOnMesh(line[i - 1], line[i]))
        << "stretch " << i << " from (" << line[i - 1].x << ", " << line[i - 1].z << ")";
  // Northward up the second leg, the right-hand half is the east one (x > 293).
  for (const glm::vec3& p : line)
    if (p.z > 40.0f && p.z < 150.0f) EXPECT_GT(p.x, 293.0f) << "at z " << p.z;
}

TEST(RouteLane, KeptLineIsTheFreshLineAndFollowsAChangedPath) {
  // The bus drives up the road and round the bend; the line is redrawn every few metres.
  RouteLane kept;
  const glm::vec3 stop{293, 0, 180};
  int redrawn = 0;
  for (float x = 20.0f; x < 280.0f; x += 3.7f) {
    engine::NavMeshPath path;
    ASSERT_TRUE(Road().CalculatePath({x, 0, 1.5f}, stop, path));
    const std::vector<glm::vec3> fresh = RouteLane::Points(path.corners, Road());
    const std::vector<glm::vec3>& line = kept.Line(path.corners, Road());
    ASSERT_EQ(line.size(), fresh.size()) << "bus at x " << x;
    for (size_t i = 0; i < line.size(); ++i) {
      EXPECT_EQ(line[i].x, fresh[i].x) << "bus at x " << x << ", point " << i;
      EXPECT_EQ(line[i].y, fresh[i].y) << "bus at x " << x << ", point " << i;
      EXPECT_EQ(line[i].z, fresh[i].z) << "bus at x " << x << ", point " << i;
    }
    EXPECT_GT(kept.asked(), 0) << "a moved bus changes the path's first stretch";
    if (redrawn++ > 0) {
      EXPECT_LT(kept.asked(), kept.questions()) << "the rest of the route was known";
    }
    // The same path again is the same line, asked of nobody.
    EXPECT_EQ(kept.Line(path.corners, Road()), fresh);
    EXPECT_EQ(kept.asked(), 0);
  }
}
