// The navigation mesh: built from road triangles, it answers the nearest point within a radius
// and paths whose corners stay on the road; ground beside the road is not part of it.

#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An L of road, 10 m wide: east along z in [0, 10] for x in [0, 100], then north along x in
// [90, 100] up to z = 100. The field inside the L (x < 90, z > 10) is not road.
void LRoad(std::vector<glm::vec3>& v, std::vector<std::uint32_t>& i) {
  auto quad = [&](float x0, float z0, float x1, float z1) {
    const auto base = static_cast<std::uint32_t>(v.size());
    v.insert(v.end(), {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}});
    i.insert(i.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  };
  quad(0, 0, 100, 10);
  quad(90, 10, 100, 100);
}

bool OnRoad(const glm::vec3& p) {
  return (p.x >= -0.01f && p.x <= 100.01f && p.z >= -0.01f && p.z <= 10.01f) ||
         (p.x >= 89.99f && p.x <= 100.01f && p.z >= -0.01f && p.z <= 100.01f);
}

class NavMeshOnRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<glm::vec3> v;
    std::vector<std::uint32_t> i;
    LRoad(v, i);
    engine::NavMeshBuildSettings s;
    s.tileCells = 64;  // several tiles, so paths cross tile borders
    ASSERT_EQ(mesh.Build(v, i, s), "");
  }
  engine::NavMesh mesh;
};

}  // namespace

TEST_F(NavMeshOnRoad, SamplesFindTheRoadOnlyWithinTheRadius) {
  struct Case {
    const char* name;
    glm::vec3 point;
    float radius;
    bool found;
  } cases[] = {
      {"on the road", {50, 0, 5}, 1.0f, true},
      {"above the road", {50, 1.5f, 5}, 2.0f, true},
      {"in the field, far", {40, 0, 60}, 5.0f, false},
      {"beside the road, within reach", {50, 0, 13}, 5.0f, true},
      {"beside the road, out of reach", {50, 0, 13}, 1.0f, false},
  };
  for (const Case& c : cases) {
    engine::NavMeshHit hit;
    EXPECT_EQ(mesh.SamplePosition(c.point, hit, c.radius), c.found) << c.name;
    EXPECT_EQ(hit.hit, c.found) << c.name;
    if (c.found) {
      EXPECT_TRUE(OnRoad(hit.position)) << c.name;
      EXPECT_LE(hit.distance, c.radius) << c.name;
    }
  }
}

TEST_F(NavMeshOnRoad, PathsGoRoundTheCornerNotAcrossTheField) {
  engine::NavMeshPath path;
  ASSERT_TRUE(mesh.CalculatePath({5, 0, 5}, {95, 0, 95}, path));
  EXPECT_EQ(path.status, engine::NavMeshPath::Status::Complete);
  ASSERT_GE(path.corners.size(), 3u) << "a straight line would cut across the field";
  for (const glm::vec3& c : path.corners) EXPECT_TRUE(OnRoad(c)) << c.x << ", " << c.z;
  for (size_t k = 1; k < path.corners.size(); ++k)
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
      const glm::vec3 p = glm::mix(path.corners[k - 1], path.corners[k], t);
      EXPECT_TRUE(OnRoad(p)) << "segment " << k << " leaves the road at " << p.x << ", " << p.z;
    }
  EXPECT_NEAR(path.corners.front().x, 5.0f, 0.5f);
  EXPECT_NEAR(path.corners.back().z, 95.0f, 0.5f);
  EXPECT_TRUE(mesh.SegmentOnMesh({10, 0, 5}, {80, 0, 5}));
  EXPECT_FALSE(mesh.SegmentOnMesh({10, 0, 5}, {95, 0, 95})) << "the diagonal crosses the field";
}

TEST_F(NavMeshOnRoad, EndsOffTheMeshFindNoPath) {
  engine::NavMeshPath path;
  path.corners = {{1, 2, 3}};
  EXPECT_FALSE(mesh.CalculatePath({5, 0, 5}, {40, 0, 60}, path));
  EXPECT_EQ(path.status, engine::NavMeshPath::Status::Invalid);
  EXPECT_TRUE(path.corners.empty()) << "a failed query leaves no stale corners";
  engine::NavMesh empty;
  EXPECT_FALSE(empty.CalculatePath({5, 0, 5}, {95, 0, 95}, path));
  engine::NavMeshHit hit;
  EXPECT_FALSE(empty.SamplePosition({5, 0, 5}, hit, 10.0f));
}

TEST_F(NavMeshOnRoad, StoredBytesGiveTheSameMesh) {
  const std::vector<std::uint8_t> bytes = mesh.Serialize();
  ASSERT_FALSE(bytes.empty());
  engine::NavMesh loaded;
  ASSERT_EQ(loaded.Load(bytes), "");
  EXPECT_EQ(loaded.polygonCount(), mesh.polygonCount());
  EXPECT_EQ(loaded.tileCount(), mesh.tileCount());
  engine::NavMeshPath a, b;
  ASSERT_TRUE(mesh.CalculatePath({5, 0, 5}, {95, 0, 95}, a));
  ASSERT_TRUE(loaded.CalculatePath({5, 0, 5}, {95, 0, 95}, b));
  ASSERT_EQ(a.corners.size(), b.corners.size());
  for (size_t k = 0; k < a.corners.size(); ++k) EXPECT_EQ(a.corners[k], b.corners[k]) << k;
  engine::NavMesh broken;
  EXPECT_NE(broken.Load(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 10)), "");
}

TEST(NavMeshBuild, NothingToBuildFromIsAnError) {
  engine::NavMesh mesh;
  EXPECT_NE(mesh.Build({}, {}), "");
  EXPECT_FALSE(mesh.valid());
}

TEST(NavMeshBuild, TwoRoadNetworksFarApartBuildOneMeshWithPathsInEach) {
  // Two road squares 5 km apart across and along, as one scene's career and countryside are:
  // the grid of tiles between them is far larger than the tiles they fill.
  std::vector<glm::vec3> v;
  std::vector<std::uint32_t> i;
  const auto quad = [&](float x0, float z0, float x1, float z1) {
    const auto base = static_cast<std::uint32_t>(v.size());
    v.insert(v.end(), {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}});
    i.insert(i.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  };
  quad(-500, -10, 4600, 10);  // a long highway
  quad(0, 4000, 1800, 4010);  // a country road far north
  engine::NavMesh mesh;
  ASSERT_EQ(mesh.Build(v, i), "");
  engine::NavMeshPath path;
  struct Case {
    const char* name;
    glm::vec3 from, to;
  } cases[] = {{"along the highway", {0, 0, 0}, {4000, 0, 0}},
               {"along the country road", {100, 0, 4005}, {1700, 0, 4005}}};
  for (const Case& c : cases) {
    ASSERT_TRUE(mesh.CalculatePath(c.from, c.to, path)) << c.name;
    EXPECT_NEAR(glm::distance(path.corners.back(), c.to), 0.0f, 1.0f) << c.name;
  }
  EXPECT_FALSE(mesh.CalculatePath({0, 0, 0}, {100, 0, 4005}, path) &&
               glm::distance(path.corners.back(), glm::vec3(100, 0, 4005)) < 1.0f)
      << "no road joins the two";
}
