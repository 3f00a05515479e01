/*
 * Drives balls into the ground, a wall and each other, and reads what probes on the objects
 * recorded in OnCollisionEnter. The first test compares both sides of one impact: speed, tags,
 * bodies and contact normals. The others count how often the callback comes while a contact lasts,
 * after it is broken, and for a kinematic body. Probes are added before the first step, so that no
 * contact is missed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::Probe;
using physics_test::Scene;

// OnCollisionEnter carries the speed of the impact, whatever hit what.
TEST(Collision, EnterReportsTheImpactSpeedOnBothSides) {
  struct Case {
    const char* name;
    std::function<Rigidbody&(Scene&)> build;  // returns the moving ball; the other side is tagged "Target"
    float speed;                              // expected relative speed, m/s
    glm::vec3 normal;                         // expected contact normal seen by the ball
    // False for the ground and the wall, which have only a collider: the ball's record must then
    // carry a null rigidbody.
    bool targetIsBody;
  };
  const std::vector<Case> cases = {
      {"ball dropped 1.25 m onto the ground",
       [](Scene& s) -> Rigidbody& {
         s.Ground().SetTag("Target");
         // The ball's radius is 0.5, so its underside starts at 1.25 m and it lands at sqrt(2 *
         // 9.81 * 1.25), about 4.95 m/s.
         return s.Ball("Ball", glm::vec3(0, 1.75f, 0));
       },
       std::sqrt(2.0f * 9.81f * 1.25f), glm::vec3(0, 1, 0), false},
      {"ball driven into a wall at 8 m/s",
       [](Scene& s) -> Rigidbody& {
         s.Box(s.Object("Wall", glm::vec3(5, 0, 0), "Target"), glm::vec3(1, 4, 4));
         // Without gravity the ball stays on the x axis. The wall's face is at x 4.5, so they
         // touch when the ball's centre is at 4.0, after 0.5 s or 25 steps.
         Rigidbody& ball = s.Ball("Ball", glm::vec3(0), 0.5f, false);
         ball.SetVelocity(glm::vec3(8, 0, 0));
         return ball;
       },
       8.0f, glm::vec3(-1, 0, 0), false},
      {"two balls head on at 3 m/s each",
       [](Scene& s) -> Rigidbody& {
         // The surfaces start 2 m apart and close at 6 m/s, so they meet after about 17 steps.
         Rigidbody& other = s.Ball("Other", glm::vec3(3, 0, 0), 0.5f, false);
         other.gameObject().SetTag("Target");
         other.SetVelocity(glm::vec3(-3, 0, 0));
         Rigidbody& ball = s.Ball("Ball", glm::vec3(0), 0.5f, false);
         ball.SetVelocity(glm::vec3(3, 0, 0));
         return ball;
       },
       6.0f, glm::vec3(-1, 0, 0), true},
  };
  for (const Case& c : cases) {
    Scene s;
    Rigidbody& ball = c.build(s);
    auto& ballProbe = ball.gameObject().AddComponent<Probe>();
    GameObject* target = s.world().FindWithTag("Target");
    ASSERT_NE(target, nullptr) << c.name;
    auto& targetProbe = target->AddComponent<Probe>();
    // Stops at the first impact, so a later contact can't add to the counts and the pointers
    // inside the recorded hits are read before another frame runs.
    for (int i = 0; i < 100 && ballProbe.collisions == 0; ++i) s.Steps(1);
    ASSERT_EQ(ballProbe.collisions, 1) << c.name;
    ASSERT_EQ(targetProbe.collisions, 1) << c.name;
    const Collision& seenByBall = ballProbe.hits.front();
    const Collision& seenByTarget = targetProbe.hits.front();
    // Within one step's worth of gravity (0.2 m/s) of the exact speed.
    EXPECT_NEAR(seenByBall.relativeSpeed(), c.speed, 0.25f) << c.name;
    EXPECT_NEAR(seenByTarget.relativeSpeed(), c.speed, 0.25f) << c.name;
    EXPECT_EQ(ballProbe.collisionTags.front(), "Target") << c.name;
    EXPECT_EQ(targetProbe.collisionTags.front(), ball.gameObject().tag()) << c.name;
    EXPECT_EQ(seenByBall.gameObject, target) << c.name;
    EXPECT_EQ(seenByTarget.rigidbody, &ball) << c.name;
    EXPECT_EQ(seenByBall.rigidbody != nullptr, c.targetIsBody) << c.name;
    // The other side comes at the ball along the normal, which points from it to the ball.
    EXPECT_GT(glm::dot(seenByBall.relativeVelocity, c.normal), 0.0f) << c.name;
    ASSERT_FALSE(seenByBall.contacts.empty()) << c.name;
    EXPECT_GT(glm::dot(seenByBall.contacts.front().normal, c.normal), 0.95f) << c.name;
    // Each side sees the normal pointing towards itself, so the target's is the reverse of the
    // ball's.
    EXPECT_LT(glm::dot(seenByTarget.contacts.front().normal, c.normal), -0.95f) << c.name;
  }
}

TEST(Collision, EnterFiresOnceForABodyComingToRest) {
  Scene s;
  s.Ground();
  Rigidbody& box = s.Ball("Crate", glm::vec3(0, 0.6f, 0));
  auto& probe = box.gameObject().AddComponent<Probe>();
  // Three seconds: the ball falls 0.1 m and then lies on the ground, and that lasting contact must
  // not count again.
  s.Steps(150);
  EXPECT_EQ(probe.collisions, 1);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
}

TEST(Collision, EnterFiresAgainAfterABounceLeavesTheGround) {
  Scene s;
  s.Ground();
  Rigidbody& ball = s.Ball("Ball", glm::vec3(0, 0.5f, 0));
  auto& probe = ball.gameObject().AddComponent<Probe>();
  s.Steps(20);
  ASSERT_EQ(probe.collisions, 1);
  // The flight takes 2 * 5 / 9.81, about 1.02 s or 51 steps, so the 100 steps below include the
  // landing.
  ball.SetVelocity(glm::vec3(0, 5, 0));  // thrown up; lands again after about a second
  s.Steps(100);
  EXPECT_EQ(probe.collisions, 2);
}

TEST(Collision, KinematicBodiesDoNotReportStaticGeometry) {
  Scene s;
  s.Ground();
  // At 0.4 m with a radius of 0.5 the ball reaches 0.1 m into the ground, so the shapes do overlap
  // and the zero below is not for want of contact.
  Rigidbody& platform = s.Ball("Platform", glm::vec3(0, 0.4f, 0));
  platform.isKinematic = true;
  auto& probe = platform.gameObject().AddComponent<Probe>();
  s.Steps(10);
  EXPECT_EQ(probe.collisions, 0);
}
