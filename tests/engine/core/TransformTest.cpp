/*
 * Checks transform hierarchies (reparenting, refused cycles, child paths) and the rotation and
 * scalar helpers of the math library. The hierarchy tests share a parent that is moved, turned and
 * scaled, so a reparenting that forgot any one of the three would give a wrong pose.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// The engine is declared first because the two references after it are initialised from its world.
// Both objects start as roots, so SetUp gives them world poses.
struct TransformFixture : ::testing::Test {
  testing_support::TestEngine e;
  GameObject& parent = e->world().CreateObject("Parent");
  GameObject& child = e->world().CreateObject("Child");
  void SetUp() override {
    parent.transform().SetPosition({10, 0, 5});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetPosition({1, 2, 3});
  }
};
}  // namespace

TEST_F(TransformFixture, ReparentingKeepsTheWorldPoseWhenAsked) {
  child.transform().SetEulerAngles({0, 30, 0});
  // Keeping the world pose means solving for a new local one: the offset (-9, 2, -2), turned back
  // by 90 degrees and halved, is (1, 1, -4.5), with a local yaw of -60 and a scale of 0.5.
  child.transform().SetParent(&parent.transform(), true);
  ExpectNear(child.transform().position(), {1, 2, 3});
  ExpectNear(child.transform().eulerAngles(), {0, 30, 0}, 1e-3f);
  ExpectNear(child.transform().lossyScale(), {1, 1, 1});
}

TEST_F(TransformFixture, ReparentingWithoutKeepingTakesTheLocalPoseUnderTheParent) {
  child.transform().SetParent(&parent.transform(), false);
  ExpectNear(child.transform().localPosition(), {1, 2, 3});
  // Rotated 90 degrees about Y and scaled by 2: local +X points to world -Z.
  ExpectNear(child.transform().position(), glm::vec3(10, 0, 5) + glm::vec3(3, 2, -1) * 2.0f);
}

TEST_F(TransformFixture, ParentingUnderADescendantIsRefused) {
  child.transform().SetParent(&parent.transform());
  parent.transform().SetParent(&child.transform());
  // The request is ignored and the parent stays a root; accepting it would close a loop that a
  // walk up the parents never leaves.
  EXPECT_EQ(parent.transform().parent(), nullptr);
}

TEST_F(TransformFixture, FindWalksChildPaths) {
  child.transform().SetParent(&parent.transform());
  GameObject& leaf = e->world().CreateObject("Leaf", &child.transform());
  // The search path starts at the children and omits the parent's own name, whereas Path() starts
  // at the root.
  EXPECT_EQ(parent.transform().Find("Child/Leaf"), &leaf.transform());
  EXPECT_EQ(parent.transform().Find("Child/Nope"), nullptr);
  EXPECT_EQ(leaf.Path(), "Parent/Child/Leaf");
}

TEST(EulerAngles, RoundTripThroughQuaternions) {
  const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {45, 0, 0}, {350, 180, 5}};
  for (const auto& angles : cases) {
    const glm::quat q = math::Euler(angles);
    // Compares the rotations, not the angles, since different Euler triples can describe the same
    // rotation.
    EXPECT_LT(math::Angle(q, math::Euler(math::EulerAngles(q))), 1e-2f)
        << angles.x << "," << angles.y << "," << angles.z;
  }
}

TEST(EulerAngles, YawTurnsForwardTowardsRight) {
  ExpectNear(math::Euler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
  ExpectNear(math::LookRotation({1, 0, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
}

TEST(MathHelpers, FollowGameEngineMeanings) {
  struct Case {
    const char* what;
    float got, want;
  } cases[] = {
      {"Lerp clamps above", math::Lerp(0, 10, 1.5f), 10},
      {"Lerp clamps below", math::Lerp(0, 10, -1), 0},
      {"MoveTowards steps", math::MoveTowards(0, 10, 3), 3},
      {"MoveTowards stops at target", math::MoveTowards(9, 10, 3), 10},
      {"DeltaAngle wraps", math::DeltaAngle(350, 10), 20},
      {"Clamp01", math::Clamp01(2), 1},
      {"InverseLerp", math::InverseLerp(10, 20, 15), 0.5f},
  };
  // For example, DeltaAngle from 350 to 10 is -340, which wraps to 20, the short way round.
  for (const auto& c : cases) EXPECT_NEAR(c.got, c.want, 1e-5f) << c.what;
}
