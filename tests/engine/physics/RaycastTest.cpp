/*
 * Casts rays and one sphere into small scenes and checks which collider is reported, at what
 * distance and under which filters. Most rays start at the origin and run along +z, so an expected
 * distance is the z of the target's near face. Some queries come straight after a change and
 * others after a step. That difference is part of what is tested: adding, enabling and disabling
 * must show at once, while moves, resizes and destruction are given a step first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::Scene;

// Every kind of collider, scaled or not, is hit on its near face at the right distance.
TEST(Raycast, HitsTheNearestColliderAtItsDistance) {
  struct Case {
    const char* name;
    std::function<Collider&(Scene&)> build;  // something ahead on +z, near face at `distance`
    float distance;
  };
  const std::vector<Case> cases = {
      {"box", [](Scene& s) -> Collider& { return s.Box(s.Object("T", glm::vec3(0, 0, 10)), glm::vec3(2)); }, 9.0f},
      {"scaled box",
       [](Scene& s) -> Collider& {
         GameObject& o = s.Object("T", glm::vec3(0, 0, 10));
         // The 1 m box becomes 4 m deep, so its near face is at 10 - 2 = 8.
         o.transform().SetLocalScale(glm::vec3(1, 1, 4));
         return s.Box(o, glm::vec3(1));
       },
       8.0f},
      {"box with an offset centre",
       [](Scene& s) -> Collider& {
         auto& box = s.Box(s.Object("T", glm::vec3(0, 0, 10)), glm::vec3(2));
         // The offset puts the box's middle at 13 and its near face at 12.
         box.center = glm::vec3(0, 0, 3);
         return box;
       },
       12.0f},
      {"sphere",
       [](Scene& s) -> Collider& {
         auto& sphere = s.Object("T", glm::vec3(0, 0, 20)).AddComponent<SphereCollider>();
         sphere.radius = 1.5f;
         return sphere;
       },
       18.5f},
      {"capsule lying along z",
       [](Scene& s) -> Collider& {
         auto& capsule = s.Object("T", glm::vec3(0, 0, 10)).AddComponent<CapsuleCollider>();
         // Direction 2 is the z axis. The height of 4 includes the round ends, so the near tip is
         // at 10 - 2 = 8.
         capsule.direction = 2;
         capsule.height = 4.0f;
         return capsule;
       },
       8.0f},
      {"mesh wall",
       [](Scene& s) -> Collider& {
         auto& mesh = s.Object("T", glm::vec3(0, 0, 7)).AddComponent<MeshCollider>();
         // By their winding the two triangles face +z, away from the ray, yet the check below
         // wants a normal towards -z: a mesh hit from behind must still report a normal facing the
         // ray's start.
         mesh.SetMesh({{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}}, {0, 1, 2, 0, 2, 3});
         return mesh;
       },
       7.0f},
      {"collider on a body",
       [](Scene& s) -> Collider& {
         GameObject& o = s.Object("T", glm::vec3(0, 0, 6));
         o.AddComponent<Rigidbody>().isKinematic = true;
         // The collider sits on a child at z 6 + 1 = 7, so its face is at 6. The hit must name the
         // child's collider but the parent's body.
         return s.Box(s.Object("Child", glm::vec3(0, 0, 1), "Untagged", &o.transform()), glm::vec3(2));
       },
       6.0f},
  };
  for (const Case& c : cases) {
    Scene s;
    Collider& target = c.build(s);
    // Its near face is at z 35, within the ray's reach, so a query that returned just any hit
    // could pick it instead of the target.
    s.Box(s.Object("Behind", glm::vec3(0, 0, 40)), glm::vec3(10));
    RaycastHit hit;
    // The direction has length 2 on purpose: distances must still come out in metres, not in
    // multiples of the vector.
    ASSERT_TRUE(s.physics().Raycast(glm::vec3(0), glm::vec3(0, 0, 2), 100.0f, hit)) << c.name;
    EXPECT_EQ(hit.collider, &target) << c.name;
    EXPECT_NEAR(hit.distance, c.distance, 0.01f) << c.name;
    EXPECT_NEAR(hit.point.z, c.distance, 0.01f) << c.name;
    EXPECT_GT(glm::dot(hit.normal, glm::vec3(0, 0, -1)), 0.99f) << c.name;
    EXPECT_EQ(hit.rigidbody, target.attachedRigidbody()) << c.name;
  }
}

TEST(Raycast, FiltersByLayerTriggerAndDistance) {
  Scene s;
  // The near faces stand at 4 for the zone, 9 for the wall and 19 for the far box, so each filter
  // that drops one lets the ray through to the next. The 8.5 m ray ends short of the wall.
  s.Zone("Zone", glm::vec3(0, 0, 5), glm::vec3(2));
  GameObject& wall = s.Object("Wall", glm::vec3(0, 0, 10));
  wall.SetLayer(3);
  s.Box(wall, glm::vec3(2));
  GameObject& far = s.Object("Far", glm::vec3(0, 0, 20));
  s.Box(far, glm::vec3(2));
  struct Case {
    const char* name;
    float maxDistance;
    int layerMask;
    bool triggers;
    // Zone() puts "Zone" before the tag, so a zone tagged "Zone" is named "ZoneZone".
    const char* expected;  // object name, or nullptr for a miss
  };
  const std::vector<Case> cases = {
      {"triggers are skipped by default", 100.0f, kAllLayers, false, "Wall"},
      {"triggers when asked", 100.0f, kAllLayers, true, "ZoneZone"},
      {"the wall's layer masked out", 100.0f, ~(1 << 3), false, "Far"},
      {"only the wall's layer", 100.0f, 1 << 3, false, "Wall"},
      {"too short to reach", 8.5f, kAllLayers, false, nullptr},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool found =
        s.physics().Raycast(glm::vec3(0), glm::vec3(0, 0, 1), c.maxDistance, hit, c.layerMask, c.triggers);
    ASSERT_EQ(found, c.expected != nullptr) << c.name;
    if (found) {
      EXPECT_EQ(hit.collider->gameObject().name(), c.expected) << c.name;
    }
  }
}

TEST(Raycast, SeesCollidersAddedMovedAndRemoved) {
  Scene s;
  GameObject& pole = s.Object("Pole", glm::vec3(0, 0, 10));
  auto& box = s.Box(pole, glm::vec3(1));
  RaycastHit hit;
  EXPECT_TRUE(s.physics().Raycast(glm::vec3(0), glm::vec3(0, 0, 1), 50.0f, hit)) << "added: seen at once";
  pole.transform().SetPosition(glm::vec3(0, 0, 20));
  box.size = glm::vec3(3);
  s.Steps(1);
  ASSERT_TRUE(s.physics().Raycast(glm::vec3(0), glm::vec3(0, 0, 1), 50.0f, hit)) << "moved and resized";
  // 20 - 1.5 = 18.5 needs both changes: the move alone would give 19.5 and the new size alone 8.5.
  EXPECT_NEAR(hit.distance, 18.5f, 0.01f);
  box.SetEnabled(false);
  EXPECT_FALSE(s.physics().Raycast(glm::vec3(0), glm::vec3(0, 0, 1), 50.0f, hit)) << "disabled";
  box.SetEnabled(true);
  EXPECT_TRUE(s.physics().Raycast(glm::vec3(0), glm::vec3(0, 0, 1), 50.0f, hit)) << "enabled again";
  s.world().Destroy(pole);
  // Destroy takes effect by the end of a frame, so one is run before asking again.
  s.Steps(1);
  EXPECT_FALSE(s.physics().Raycast(glm::vec3(0), glm::vec3(0, 0, 1), 50.0f, hit)) << "destroyed";
}

TEST(Raycast, OverlapSphereFindsEachTouchingColliderOnce) {
  Scene s;
  auto& near = s.Box(s.Object("Near", glm::vec3(1, 0, 0)), glm::vec3(1));
  s.Box(s.Object("Far", glm::vec3(10, 0, 0)), glm::vec3(1));
  auto& zone = s.Box(s.Object("Zone", glm::vec3(0, 1, 0)), glm::vec3(1), true);
  GameObject& bus = s.Object("Bus", glm::vec3(-1.5f, 0, 0));
  bus.AddComponent<Rigidbody>().useGravity = false;
  // The bus is at x -1.5, so this box spans -1.5 to -0.5 and comes within 0.5 m of the centre,
  // while the one behind it spans -2.5 to -1.5.
  auto& front = s.Box(s.Object("Front", glm::vec3(0.5f, 0, 0), "Untagged", &bus.transform()), glm::vec3(1));
  auto& back = s.Box(s.Object("Back", glm::vec3(-0.5f, 0, 0), "Untagged", &bus.transform()), glm::vec3(1));
  auto found = s.physics().OverlapSphere(glm::vec3(0), 1.2f);
  // Exactly one: a collider listed twice fails just as a missing one does.
  auto has = [&found](const Collider* c) { return std::count(found.begin(), found.end(), c) == 1; };
  EXPECT_EQ(found.size(), 3u);
  EXPECT_TRUE(has(&near));
  EXPECT_TRUE(has(&zone));
  EXPECT_TRUE(has(&front));
  EXPECT_FALSE(has(&back));  // 1.5 m away from the centre: outside the 1.2 m sphere
  // Without triggers the zone drops out, which leaves the near box and the front of the bus.
  EXPECT_EQ(s.physics().OverlapSphere(glm::vec3(0), 1.2f, kAllLayers, false).size(), 2u);
  // A ray names the body's collider it hit, not just the body.
  RaycastHit hit;
  ASSERT_TRUE(s.physics().Raycast(glm::vec3(-2, 5, 0), glm::vec3(0, -1, 0), 10.0f, hit));
  EXPECT_EQ(hit.collider, &back);
  // Both boxes belong to the same body, so only the ray's x decides: -2 is the middle of the back
  // box and -1 the middle of the front one.
  ASSERT_TRUE(s.physics().Raycast(glm::vec3(-1, 5, 0), glm::vec3(0, -1, 0), 10.0f, hit));
  EXPECT_EQ(hit.collider, &front);
}
