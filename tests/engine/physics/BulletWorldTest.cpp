#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/RaycastHit.h"

using namespace engine;
using physics_test::Scene;

namespace {

// The top of whatever a ray straight down at (x, z) meets first, or -100 when it meets nothing.
float TopAt(Scene& s, float x, float z, const GameObject* expected) {
  RaycastHit hit;
  if (!s.physics().Raycast(glm::vec3(x, 20, z), glm::vec3(0, -1, 0), 40.0f, hit)) return -100.0f;
  if (&hit.collider->gameObject() != expected) return -100.0f;
  return 20.0f - hit.distance;
}

}  // namespace

// A step copies poses only for what moved, so whatever game code moves after things stood still
// for a while must still reach the physics world, at the next step.
TEST(BulletWorld, WhatGameCodeMovesAfterStandingStillReachesThePhysicsWorld) {
  struct Case {
    const char* name;
    bool kinematic;  // the box is a kinematic body, else a static collider
    std::function<void(GameObject& box, GameObject& holder, BoxCollider& collider)> move;
    float x, top;  // where the box's top is afterwards (it starts 1 m wide at x 0, top 1.5)
  };
  const std::vector<Case> cases = {
      {"static, its own transform", false,
       [](auto& box, auto&, auto&) {
         box.transform().SetLocalPosition({5, 1, 0});
       },
       5, 1.5f},
      {"static, its holder moved", false,
       [](auto&, auto& holder, auto&) {
         holder.transform().SetPosition({-5, 2, 0});
       },
       -5, 3.5f},
      {"static, its holder scaled", false,
       [](auto&, auto& holder, auto&) {
         holder.transform().SetLocalScale({1, 2, 1});
       },
       0, 3.0f},
      {"static, re-centred", false,
       [](auto&, auto&, auto& collider) {
         collider.center = {3, 0, 0};
       },
       3, 1.5f},
      {"static, re-parented to a raised object", false,
       [](auto& box, auto&, auto&) {
         GameObject& raised = box.world().CreateObject("Raised");
         raised.transform().SetPosition({0, 4, 0});
         box.transform().SetParent(&raised.transform(), false);
       },
       0, 5.5f},
      {"kinematic, its own transform", true,
       [](auto& box, auto&, auto&) {
         box.transform().SetLocalPosition({5, 1, 0});
       },
       5, 1.5f},
      {"kinematic, its holder moved", true,
       [](auto&, auto& holder, auto&) {
         holder.transform().SetPosition({-5, 2, 0});
       },
       -5, 3.5f},
  };
  for (const Case& c : cases) {
    Scene s;
    GameObject& holder = s.Object("Holder", glm::vec3(0));
    GameObject& box = s.Object("Box", glm::vec3(0, 1, 0), "Untagged", &holder.transform());
    BoxCollider& collider = s.Box(box, glm::vec3(1));
    if (c.kinematic) box.AddComponent<Rigidbody>().isKinematic = true;
    s.Steps(150);  // long enough for anything that could sleep to sleep
    ASSERT_NEAR(TopAt(s, 0, 0, &box), 1.5f, 1e-3f) << c.name;
    c.move(box, holder, collider);
    s.Steps(1);
    EXPECT_NEAR(TopAt(s, c.x, 0, &box), c.top, 1e-3f) << c.name;
    if (c.x != 0) EXPECT_EQ(TopAt(s, 0, 0, &box), -100.0f) << c.name << ": still at the old place";
  }
}

// A body that fell asleep is not copied each step; one woken up (or moved) is read back again.
TEST(BulletWorld, ASleepingBodyWokenOrMovedIsReadBackAgain) {
  struct Case {
    const char* name;
    std::function<void(Rigidbody& crate)> change;
    std::function<void(const glm::vec3& at)> check;
  };
  const std::vector<Case> cases = {
      {"woken and thrown up", [](Rigidbody& crate) { crate.SetVelocity(glm::vec3(0, 5, 0)); },
       [](const glm::vec3& at) { EXPECT_GT(at.y, 1.0f); }},
      {"woken and pushed sideways",
       [](Rigidbody& crate) {
         crate.WakeUp();
         crate.AddForce(glm::vec3(2, 0, 0), ForceMode::VelocityChange);
       },
       [](const glm::vec3& at) { EXPECT_GT(at.x, 0.2f); }},
      {"moved by game code", [](Rigidbody& crate) { crate.transform().SetPosition(glm::vec3(10, 3, 0)); },
       [](const glm::vec3& at) {
         EXPECT_NEAR(at.x, 10.0f, 1e-3f);
         EXPECT_LT(at.y, 3.0f);  // and it falls from there
       }},
  };
  for (const Case& c : cases) {
    Scene s;
    s.Ground();
    GameObject& o = s.Object("Crate", glm::vec3(0, 0.5f, 0));
    s.Box(o, glm::vec3(1));
    Rigidbody& crate = o.AddComponent<Rigidbody>();
    s.Steps(250);
    ASSERT_TRUE(crate.IsSleeping()) << c.name;
    const glm::vec3 rest = o.transform().position();
    s.Steps(10);
    EXPECT_EQ(o.transform().position(), rest) << c.name;
    c.change(crate);
    s.Steps(15);
    EXPECT_FALSE(crate.IsSleeping()) << c.name;
    c.check(o.transform().position());
    // Bullet and the transform agree on where it is.
    EXPECT_NEAR(TopAt(s, o.transform().position().x, 0, &o), o.transform().position().y + 0.5f, 0.05f) << c.name;
  }
}
