/*
 * Covers the physics components from several sides: their registered fields, the bounds they
 * compute, and how copies, child colliders, a stopped clock and shutdown behave. Most tests build
 * a small scene, run some fixed steps and then read transforms, rays or recorded callbacks. The
 * bounds test runs no step at all, so it depends on bounds() reading the current transform and
 * fields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/math/Math.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::Probe;
using physics_test::Scene;

TEST(Physics, RegistryNamesEveryComponentWithItsFields) {
  Scene s;
  const Registry& registry = s.e->registry();
  struct Case {
    const char* type;
    std::vector<std::string> fields;
  };
  // Only the presence of these names is checked; a further field on a type would not fail the
  // test.
  const std::vector<Case> cases = {
      {"BoxCollider", {"isTrigger", "center", "size"}},
      {"SphereCollider", {"isTrigger", "center", "radius"}},
      {"CapsuleCollider", {"isTrigger", "center", "radius", "height", "direction"}},
      {"MeshCollider", {"isTrigger", "center", "convex", "sharedMesh"}},
      {"Rigidbody", {"mass", "useGravity", "isKinematic", "drag", "angularDrag", "constraints"}},
  };
  for (const Case& c : cases) {
    const TypeInfo* info = registry.Find(c.type);
    ASSERT_NE(info, nullptr) << c.type;
    for (const std::string& f : c.fields) EXPECT_NE(info->FindField(f), nullptr) << c.type << "." << f;
  }
}

TEST(Physics, SceneFieldsReachTheSimulation) {
  Scene s;
  const Registry& registry = s.e->registry();
  GameObject& o = s.Object("Crate", glm::vec3(0, 5, 0));
  o.SetActive(false);  // as the scene loader builds: fields first, then activation
  const TypeInfo* boxType = registry.Find("BoxCollider");
  const TypeInfo* bodyType = registry.Find("Rigidbody");
  // The components are made and filled through the registry alone, by type and field name, so the
  // checks below show that values set this way take effect.
  Component& box = o.Attach(boxType->create());
  Component& body = o.Attach(bodyType->create());
  const FieldContext context{s.e.engine.get()};
  boxType->FindField("size")->set(box, nlohmann::json::array({2, 2, 2}), context);
  bodyType->FindField("constraints")->set(body, 4, context);  // FreezePositionY
  o.SetActive(true);
  s.Steps(20);
  // Left free, the crate would fall about 0.78 m in these 0.4 s; an unchanged height shows that
  // the constraint holds.
  EXPECT_FLOAT_EQ(o.transform().position().y, 5.0f);
  // Extents are half sizes, so the size of 2 set above gives 1.
  EXPECT_NEAR(static_cast<BoxCollider&>(box).bounds().extents.x, 1.0f, 1e-6f);
  EXPECT_EQ(bodyType->FindField("constraints")->get(body), 4);
}

TEST(Physics, BoundsCoverTheScaledTurnedShape) {
  Scene s;
  struct Case {
    const char* name;
    glm::vec3 scale;
    glm::vec3 eulerDegrees;
    glm::vec3 extents;
  };
  // A box of size (2, 1, 4) centred 1 m above its object at (10, 0, 0).
  const std::vector<Case> cases = {
      {"plain", glm::vec3(1), glm::vec3(0), glm::vec3(1, 0.5f, 2)},
      {"scaled", glm::vec3(2, 1, 0.5f), glm::vec3(0), glm::vec3(2, 0.5f, 1)},
      {"turned a quarter about y", glm::vec3(1), glm::vec3(0, 90, 0), glm::vec3(2, 0.5f, 1)},
  };
  for (const Case& c : cases) {
    GameObject& o = s.Object(c.name, glm::vec3(10, 0, 0));
    o.transform().SetLocalScale(c.scale);
    o.transform().SetEulerAngles(c.eulerDegrees);
    auto& box = s.Box(o, glm::vec3(2, 1, 4));
    box.center = glm::vec3(0, 1, 0);
    const Bounds b = box.bounds();
    // The offset of 1 m up is the same in every case, because no case scales y and the only turn
    // is about y itself.
    EXPECT_NEAR(glm::distance(b.center, glm::vec3(10, 1, 0)), 0.0f, 1e-5f) << c.name;
    EXPECT_NEAR(glm::distance(b.extents, c.extents), 0.0f, 1e-5f) << c.name;
  }
  GameObject& pole = s.Object("Pole", glm::vec3(0));
  auto& capsule = pole.AddComponent<CapsuleCollider>();
  capsule.radius = 0.25f;
  capsule.height = 3.0f;
  // The height includes the round ends: 3.0 gives 1.5 each way along y, not 1.5 plus the radius.
  EXPECT_NEAR(glm::distance(capsule.bounds().extents, glm::vec3(0.25f, 1.5f, 0.25f)), 0.0f, 1e-6f);
}

TEST(Physics, InstantiatedCopiesAreSimulatedOnTheirOwn) {
  Scene s;
  s.Ground();
  GameObject& crate = s.Object("Crate", glm::vec3(0, 3, 0));
  s.Box(crate, glm::vec3(1));
  crate.AddComponent<Rigidbody>();
  GameObject& copy = s.world().Instantiate(crate);
  // Moved before the first step, so the two crates never overlap and each falls on its own spot.
  copy.transform().SetPosition(glm::vec3(5, 6, 0));
  s.Steps(150);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(copy.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(copy.transform().position().x, 5.0f, 0.02f);
  RaycastHit hit;
  ASSERT_TRUE(s.physics().Raycast(glm::vec3(5, 10, 0), glm::vec3(0, -1, 0), 20.0f, hit));
  EXPECT_EQ(&hit.collider->gameObject(), &copy);
}

TEST(Physics, ChildColliderMovingWithinItsBodyIsFollowed) {
  Scene s;
  GameObject& bus = s.Object("Bus", glm::vec3(0));
  bus.AddComponent<Rigidbody>().isKinematic = true;
  GameObject& door = s.Object("Door", glm::vec3(0, 0, 2), "Untagged", &bus.transform());
  s.Box(door, glm::vec3(1));
  s.Steps(1);
  // Only the child moves while the bus stands still, so the change has to be noticed from the
  // collider's place within the body.
  door.transform().SetLocalPosition(glm::vec3(3, 0, 2));  // slides open
  s.Steps(1);
  RaycastHit hit;
  ASSERT_TRUE(s.physics().Raycast(glm::vec3(3, 10, 2), glm::vec3(0, -1, 0), 20.0f, hit));
  EXPECT_EQ(&hit.collider->gameObject(), &door);
  // The old place must be empty: the door's shape has moved, not been added a second time.
  EXPECT_FALSE(s.physics().Raycast(glm::vec3(0, 10, 2), glm::vec3(0, -1, 0), 20.0f, hit));
}

TEST(Physics, TimeScaleZeroStopsTheSimulationAndItsCallbacks) {
  Scene s;
  auto& probe = s.Zone("Zone", glm::vec3(0), glm::vec3(4)).AddComponent<Probe>();
  // The ball has gravity and starts inside the zone, so with time running both its position and
  // the stay count would change.
  Rigidbody& ball = s.Ball("Ball", glm::vec3(0));
  s.Steps(2);
  s.e->time().SetTimeScale(0.0f);
  const glm::vec3 at = ball.transform().position();
  const int stays = probe.stays;
  s.Steps(10);
  EXPECT_EQ(ball.transform().position(), at);
  EXPECT_EQ(probe.stays, stays);
}

namespace {
// Writes its trigger callbacks into a journal that outlives the engine.
struct Journal : Component {
  // Must be set before the first step, since the callbacks write through it without a null check.
  std::vector<std::string>* lines = nullptr;
  void OnTriggerStay(Collider&) override { lines->push_back("stay"); }
  void OnTriggerExit(Collider&) override { lines->push_back("exit"); }
};
}  // namespace

// Closing the game ends every overlap without calling into objects that are going away.
TEST(Physics, ShutdownWithOverlapsInPlaceCallsNoExit) {
  // Declared outside the inner block so that it is still there when the scene is destroyed at the
  // block's end.
  std::vector<std::string> lines;
  {
    Scene s;
    s.Ground();
    s.Zone("Zone", glm::vec3(0, 1, 0), glm::vec3(4)).AddComponent<Journal>().lines = &lines;
    for (int i = 0; i < 10; ++i) {
      Rigidbody& ball = s.Ball("Ball", glm::vec3(0, 1.0f + static_cast<float>(i), 0), 0.4f);
      ball.gameObject().AddComponent<Journal>().lines = &lines;
    }
    s.Steps(30);
    // Shows that there were overlaps at all; without them the count at the end would be zero for
    // the wrong reason.
    ASSERT_FALSE(lines.empty());
    // Drops the exits of balls that left the zone while the game ran, so that only those written
    // during shutdown are counted.
    lines.clear();
  }
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "exit"), 0);
}
