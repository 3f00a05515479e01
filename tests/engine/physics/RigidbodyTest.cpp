/*
 * Checks rigid body behaviour by building a fresh Scene for each case, stepping it a fixed number
 * of times and comparing transforms and velocities with values worked out by hand. Steps are 0.02
 * s long, so 50 of them make one second. Tests with several variants keep them in a local Case
 * table, whose name is added to failure messages. Order matters in many tests: some changes show
 * up at once, others only after the next step, and the assertions are placed to tell the two
 * apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::kStep;
using physics_test::Scene;

namespace {

// A flat square of two triangles, `half` metres from the centre to each edge, at y = 0.
void MakeMeshGround(Scene& s, float half) {
  GameObject& g = s.Object("Road", glm::vec3(0));
  auto& mesh = g.AddComponent<MeshCollider>();
  // By the right-hand rule both index triples, 0-2-1 and 0-3-2, give a normal along +Y, so the
  // square faces up toward what falls on it. Reversing the order of either triple would turn that
  // triangle to face down.
  mesh.SetMesh({{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}}, {0, 2, 1, 0, 3, 2});
}

}  // namespace

TEST(Rigidbody, FallsUnderGravityAndRestsOnTheGround) {
  struct Case {
    const char* name;
    // The three grounds differ only in collider and scale, so one set of expectations serves them
    // all.
    std::function<void(Scene&)> ground;  // top face at y = 0
  };
  const std::vector<Case> cases = {
      {"box ground", [](Scene& s) { s.Ground(); }},
      {"mesh ground", [](Scene& s) { MakeMeshGround(s, 20.0f); }},
      {"scaled box ground",
       [](Scene& s) {
         // The unit box is scaled to 2 m high about a centre at y = -1, which puts its top at -1 +
         // 1 = 0. If the scale did not reach the collider, the top would lie at -0.5 and the crate
         // would rest too low.
         GameObject& g = s.Object("Slab", glm::vec3(0, -1, 0));
         g.transform().SetLocalScale(glm::vec3(50, 2, 50));
         s.Box(g, glm::vec3(1));
       }},
  };
  for (const Case& c : cases) {
    Scene s;
    c.ground(s);
    GameObject& crate = s.Object("Crate", glm::vec3(0, 3, 0));
    s.Box(crate, glm::vec3(1));
    auto& rb = crate.AddComponent<Rigidbody>();
    // Ten steps are 0.2 s, giving about -1.96 m/s and a drop of about 0.2 m, so the crate is still
    // well clear of the ground.
    s.Steps(10);
    EXPECT_LT(rb.velocity().y, -1.0f) << c.name << ": falling";
    EXPECT_LT(crate.transform().position().y, 2.9f) << c.name;
    // The 2.5 m fall takes about 0.7 s, and 150 steps in total are 3 s, which leaves over two
    // seconds to settle. At rest the centre of the 1 m cube is half a metre up.
    s.Steps(140);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f) << c.name << ": resting on top";
    EXPECT_NEAR(glm::length(rb.velocity()), 0.0f, 0.05f) << c.name;
  }
}

TEST(Rigidbody, KinematicBodyDoesNotFallAndFollowsItsTransform) {
  Scene s;
  s.Ground();
  GameObject& lift = s.Object("Lift", glm::vec3(0, 2, 0));
  s.Box(lift, glm::vec3(2, 0.2f, 2));
  lift.AddComponent<Rigidbody>().isKinematic = true;
  s.Steps(50);
  EXPECT_EQ(lift.transform().position(), glm::vec3(0, 2, 0));

  // A crate resting on the lift rides up with it.
  GameObject& crate = s.Object("Crate", glm::vec3(0, 2.6f, 0));
  // The lift's top is at 2 + 0.1 = 2.1, so a 1 m crate centred at 2.6 starts just touching it.
  s.Box(crate, glm::vec3(1));
  crate.AddComponent<Rigidbody>();
  s.Steps(30);
  for (int i = 0; i < 50; ++i) {
    lift.transform().Translate(glm::vec3(0, 0.02f, 0));  // 1 m/s upwards
    s.Steps(1);
  }
  EXPECT_NEAR(lift.transform().position().y, 3.0f, 1e-4f);
  // The lift rose 50 * 0.02 = 1 m, so its top is at 3.1 and the crate's centre belongs at 3.1 +
  // 0.5 = 3.6.
  EXPECT_NEAR(crate.transform().position().y, 3.6f, 0.05f);

  // At x = 0.8 the ray misses the crate, which reaches 0.5, but meets the lift, which reaches 1.
  // Hitting it at 3.1 shows that the collision shape moved along with the transform.
  RaycastHit hit;
  ASSERT_TRUE(s.physics().Raycast(glm::vec3(0.8f, 10, 0), glm::vec3(0, -1, 0), 20.0f, hit));
  EXPECT_EQ(&hit.collider->gameObject(), &lift);
  EXPECT_NEAR(hit.distance, 10.0f - 3.1f, 0.01f);
}

TEST(Rigidbody, ConstraintsFreezeTheirAxes) {
  using RC = RigidbodyConstraints;
  // `push` runs after one step, and `check` runs after 50 more, one second later.
  struct Case {
    const char* name;
    RC constraints;
    std::function<void(Rigidbody&)> push;
    std::function<void(const Rigidbody&, const std::string&)> check;
  };
  const std::vector<Case> cases = {
      {"FreezePositionY holds against gravity", RC::FreezePositionY, [](Rigidbody&) {},
       [](const Rigidbody& rb, const std::string& n) { EXPECT_FLOAT_EQ(rb.transform().position().y, 5.0f) << n; }},
      {"FreezePositionX keeps x but lets it fall", RC::FreezePositionX,
       [](Rigidbody& rb) { rb.SetVelocity(glm::vec3(3, 0, 2)); },
       [](const Rigidbody& rb, const std::string& n) {
         EXPECT_FLOAT_EQ(rb.transform().position().x, 0.0f) << n;
         EXPECT_GT(rb.transform().position().z, 1.0f) << n;
         EXPECT_LT(rb.transform().position().y, 4.0f) << n;
       }},
      {"FreezePosition holds every axis", RC::FreezePosition,
       [](Rigidbody& rb) { rb.AddForce(glm::vec3(100, 100, 100), ForceMode::Impulse); },
       [](const Rigidbody& rb, const std::string& n) {
         EXPECT_EQ(rb.transform().position(), glm::vec3(0, 5, 0)) << n;
       }},
      {"FreezeRotation keeps the body upright", RC::FreezeRotation,
       [](Rigidbody& rb) { rb.AddTorque(glm::vec3(50, 50, 50), ForceMode::Impulse); },
       [](const Rigidbody& rb, const std::string& n) {
         EXPECT_NEAR(math::Angle(rb.transform().rotation(), glm::quat(1, 0, 0, 0)), 0.0f, 1e-3f) << n;
       }},
      {"FreezeRotationX|Z lets it turn about Y only", RC::FreezeRotationX | RC::FreezeRotationZ,
       [](Rigidbody& rb) { rb.SetAngularVelocity(glm::vec3(2, 2, 2)); },
       [](const Rigidbody& rb, const std::string& n) {
         // Turning about Y leaves the up vector alone, so a dot product of 1 means no tilt about X
         // or Z.
         EXPECT_NEAR(glm::dot(rb.transform().up(), glm::vec3(0, 1, 0)), 1.0f, 1e-4f) << n;
         // At 2 rad/s for a second the body turns far beyond 10 degrees, which shows that Y stayed
         // free.
         EXPECT_GT(math::Angle(rb.transform().rotation(), glm::quat(1, 0, 0, 0)), 10.0f) << n;
         EXPECT_NEAR(rb.angularVelocity().x, 0.0f, 1e-6f) << n;
       }},
  };
  for (const Case& c : cases) {
    Scene s;
    GameObject& o = s.Object("Body", glm::vec3(0, 5, 0));
    s.Box(o, glm::vec3(1));
    auto& rb = o.AddComponent<Rigidbody>();
    // Angular drag would slow the free turn about Y that the last case measures.
    rb.angularDrag = 0.0f;
    rb.constraints = c.constraints;
    s.Steps(1);
    c.push(rb);
    s.Steps(50);
    c.check(rb, c.name);
  }
}

TEST(Rigidbody, VelocitySetIsReadBackAndMovesTheBody) {
  struct Case {
    const char* name;
    bool setWhileInactive;
  };
  for (const Case c : {Case{"set while simulated", false}, Case{"set before the object is active", true}}) {
    Scene s;
    GameObject& o = s.Object("Body", glm::vec3(0));
    // The object is inactive before its collider and body are added, so the velocities set below
    // must survive until activation.
    if (c.setWhileInactive) o.SetActive(false);
    s.Box(o, glm::vec3(1));
    auto& rb = o.AddComponent<Rigidbody>();
    rb.useGravity = false;
    rb.angularDrag = 0.0f;
    rb.SetVelocity(glm::vec3(1, 2, -3));
    rb.SetAngularVelocity(glm::vec3(0, 0.5f, 0));
    o.SetActive(true);
    EXPECT_EQ(rb.velocity(), glm::vec3(1, 2, -3)) << c.name;
    EXPECT_EQ(rb.angularVelocity(), glm::vec3(0, 0.5f, 0)) << c.name;
    s.Steps(50);  // one second
    const glm::vec3 p = o.transform().position();
    EXPECT_NEAR(p.x, 1.0f, 1e-3f) << c.name;
    EXPECT_NEAR(p.y, 2.0f, 1e-3f) << c.name;
    EXPECT_NEAR(p.z, -3.0f, 1e-3f) << c.name;
    // 0.5 rad/s for one second is 0.5 rad, about 28.65 degrees.
    EXPECT_NEAR(o.transform().eulerAngles().y, glm::degrees(0.5f), 0.05f) << c.name;
  }
}

TEST(Rigidbody, ForceModesChangeVelocityByTheirRules) {
  // Force and Acceleration act over the next step, while Impulse and VelocityChange act at once.
  // Only Force and Impulse divide by mass: 10 / 2 * 0.02 = 0.1 and 10 / 2 = 5, against 10 * 0.02 =
  // 0.2 and 10.
  struct Case {
    ForceMode mode;
    const char* name;
    float atOnce;        // velocity right after the call, m/s
    float afterOneStep;  // after one step, m/s
  };
  // A 2 kg body pushed with 10 along x.
  const std::vector<Case> cases = {
      {ForceMode::Force, "Force", 0.0f, 10.0f / 2.0f * kStep},
      {ForceMode::Acceleration, "Acceleration", 0.0f, 10.0f * kStep},
      {ForceMode::Impulse, "Impulse", 5.0f, 5.0f},
      {ForceMode::VelocityChange, "VelocityChange", 10.0f, 10.0f},
  };
  for (const Case& c : cases) {
    Scene s;
    GameObject& o = s.Object("Body", glm::vec3(0));
    s.Box(o, glm::vec3(1));
    auto& rb = o.AddComponent<Rigidbody>();
    rb.mass = 2.0f;
    rb.useGravity = false;
    s.Steps(1);
    rb.AddForce(glm::vec3(10, 0, 0), c.mode);
    EXPECT_NEAR(rb.velocity().x, c.atOnce, 1e-5f) << c.name;
    s.Steps(1);
    EXPECT_NEAR(rb.velocity().x, c.afterOneStep, 1e-5f) << c.name;
  }
}

TEST(Rigidbody, TorqueModesChangeAngularVelocityByTheirRules) {
  struct Case {
    ForceMode mode;
    const char* name;
    float atOnce;        // rad/s right after the call
    float afterOneStep;  // rad/s after one step
  };
  // A 12 kg cube of 1 m (inertia 2 kg m^2 about each axis) turned with 1 about y.
  const std::vector<Case> cases = {
      {ForceMode::Force, "Force", 0.0f, 1.0f / 2.0f * kStep},
      {ForceMode::Acceleration, "Acceleration", 0.0f, 1.0f * kStep},
      {ForceMode::Impulse, "Impulse", 0.5f, 0.5f},
      {ForceMode::VelocityChange, "VelocityChange", 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    Scene s;
    GameObject& o = s.Object("Body", glm::vec3(0));
    s.Box(o, glm::vec3(1));
    auto& rb = o.AddComponent<Rigidbody>();
    // A solid 1 m cube has inertia m * (1 + 1) / 12, so 12 kg gives exactly 2. An impulse of 1
    // then adds 0.5 rad/s.
    rb.mass = 12.0f;
    rb.useGravity = false;
    rb.angularDrag = 0.0f;
    s.Steps(1);
    rb.AddTorque(glm::vec3(0, 1, 0), c.mode);
    EXPECT_NEAR(rb.angularVelocity().y, c.atOnce, 1e-4f) << c.name;
    s.Steps(1);
    EXPECT_NEAR(rb.angularVelocity().y, c.afterOneStep, 1e-4f) << c.name;
  }
}

// The expected speed is about 3.64 m/s. Continuous decay would give 10 / e, about 3.68, which the
// 0.01 tolerance rejects, so the per-step formula itself is being tested.
TEST(Rigidbody, DragTakesItsShareOfVelocityEachSecond) {
  Scene s;
  Rigidbody& ball = s.Ball("Ball", glm::vec3(0), 0.5f, false);
  ball.drag = 1.0f;
  ball.SetVelocity(glm::vec3(10, 0, 0));
  s.Steps(50);
  // Each 0.02 s step keeps 1 - 1 * 0.02 of the speed.
  EXPECT_NEAR(ball.velocity().x, 10.0f * std::pow(0.98f, 50.0f), 0.01f);
}

TEST(Rigidbody, ScriptMovingTheTransformTeleportsTheBody) {
  Scene s;
  Rigidbody& ball = s.Ball("Ball", glm::vec3(0), 0.5f, false);
  ball.SetVelocity(glm::vec3(1, 0, 0));
  s.Steps(10);
  // This also puts x back to 0, dropping the 0.2 m already travelled. Ten more steps at 1 m/s add
  // 0.2 again; without the reset x would be 0.4.
  ball.transform().SetPosition(glm::vec3(0, 0, 20));
  s.Steps(10);
  EXPECT_NEAR(ball.transform().position().z, 20.0f, 1e-4f);
  EXPECT_NEAR(ball.transform().position().x, 0.2f, 1e-3f);  // kept its velocity
  EXPECT_NEAR(ball.velocity().x, 1.0f, 1e-5f);
}

TEST(Rigidbody, MovePositionTakesEffectAtTheNextStep) {
  Scene s;
  Rigidbody& door = s.Ball("Door", glm::vec3(0));
  door.isKinematic = true;
  s.Steps(1);
  door.MovePosition(glm::vec3(0, 0, 1));
  door.MoveRotation(math::Euler(glm::vec3(0, 90, 0)));
  // The move and turn are only requests until a step runs, so the transform must still read the
  // old position here.
  EXPECT_EQ(door.transform().position(), glm::vec3(0));
  s.Steps(1);
  EXPECT_EQ(door.transform().position(), glm::vec3(0, 0, 1));
  EXPECT_NEAR(door.transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST(Rigidbody, RemovingTheRigidbodyLeavesItsCollidersAsStaticGeometry) {
  Scene s;
  GameObject& crate = s.Object("Crate", glm::vec3(0, 5, 0));
  s.Box(crate, glm::vec3(1));
  auto& rb = crate.AddComponent<Rigidbody>();
  s.Steps(20);
  EXPECT_LT(crate.transform().position().y, 5.0f);
  s.world().Destroy(rb);
  s.Steps(1);  // gone at the end of this frame
  // Recorded after the step that completes the removal, because the body may still fall during
  // that step.
  const float fell = crate.transform().position().y;
  s.Steps(20);
  EXPECT_FLOAT_EQ(crate.transform().position().y, fell);
  RaycastHit hit;
  // The ray still finds the crate's collider, but the hit no longer names a body.
  EXPECT_TRUE(s.physics().Raycast(glm::vec3(0, 10, 0), glm::vec3(0, -1, 0), 20.0f, hit));
  EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST(Rigidbody, CenterOfMassIsTheVolumeWeightedCentreUntilSet) {
  Scene s;
  GameObject& bus = s.Object("Bus", glm::vec3(0));
  auto& rb = bus.AddComponent<Rigidbody>();
  rb.useGravity = false;
  s.Box(s.Object("Cabin", glm::vec3(0, 2, 0), "Untagged", &bus.transform()), glm::vec3(2, 2, 2));   // 8 m^3
  s.Box(s.Object("Bumper", glm::vec3(0, 0, 9), "Untagged", &bus.transform()), glm::vec3(2, 1, 1));  // 2 m^3
  s.Steps(1);
  // Weighted by volume: y = (8 * 2 + 2 * 0) / 10 = 1.6 and z = (8 * 0 + 2 * 9) / 10 = 1.8.
  EXPECT_NEAR(glm::distance(rb.centerOfMass(), glm::vec3(0, 1.6f, 1.8f)), 0.0f, 1e-4f);
  rb.SetCenterOfMass(glm::vec3(0, 0.5f, 0));
  s.Steps(1);
  EXPECT_EQ(rb.centerOfMass(), glm::vec3(0, 0.5f, 0));
  // The bus sits unrotated at the origin, so its local and world centres coincide.
  EXPECT_NEAR(glm::distance(rb.worldCenterOfMass(), glm::vec3(0, 0.5f, 0)), 0.0f, 1e-4f);
  // The object did not jump when its centre of mass moved.
  EXPECT_NEAR(glm::length(bus.transform().position()), 0.0f, 1e-4f);
}

TEST(Rigidbody, GravityIsTheWorldsSetting) {
  Scene s;
  EXPECT_EQ(s.physics().gravity(), glm::vec3(0, -9.81f, 0));
  s.physics().SetGravity(glm::vec3(0, 0, -2));
  Rigidbody& ball = s.Ball("Ball", glm::vec3(0));
  Rigidbody& floating = s.Ball("Float", glm::vec3(5, 0, 0), 0.5f, false);
  s.Steps(50);
  // One second at 2 m/s^2 along -Z gives -2 m/s. The zero y speed checked next shows that the new
  // vector replaces the default pull instead of adding to it.
  EXPECT_NEAR(ball.velocity().z, -2.0f, 1e-3f);
  EXPECT_NEAR(ball.velocity().y, 0.0f, 1e-5f);
  EXPECT_EQ(floating.velocity(), glm::vec3(0));
}
