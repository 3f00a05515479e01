// Wheel colliders on a small four-wheeled cart: 1 t, a box body clear of the ground, a wheel of
// 0.3 m radius at each corner with 0.3 m of suspension travel. Nothing but the engine drives it.

#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/physics/PhysicsFixture.h"

using namespace engine;
using physics_test::kStep;
using physics_test::Scene;

namespace {

constexpr float kGravity = 9.81f;
constexpr float kRadius = 0.3f;
constexpr float kTravel = 0.3f;

struct Cart {
  Scene s;
  Collider* ground = nullptr;
  GameObject* body = nullptr;
  Rigidbody* rb = nullptr;
  std::array<WheelCollider*, 4> wheels{};  // front left, front right, rear left, rear right

  explicit Cart(float mass = 1000.0f, float spring = 40000.0f, float height = 0.35f) {
    ground = &s.Box(s.Object("Ground", glm::vec3(0, -0.5f, 0)), glm::vec3(200, 1, 200));
    body = &s.Object("Cart", glm::vec3(0, height, 0));
    s.Box(*body, glm::vec3(2.0f, 0.4f, 4.0f)).center = glm::vec3(0, 0.5f, 0);
    rb = &body->AddComponent<Rigidbody>();
    rb->mass = mass;
    const std::array<glm::vec3, 4> mounts = {glm::vec3(-0.9f, 0.3f, 1.5f), glm::vec3(0.9f, 0.3f, 1.5f),
                                             glm::vec3(-0.9f, 0.3f, -1.5f), glm::vec3(0.9f, 0.3f, -1.5f)};
    for (size_t i = 0; i < mounts.size(); ++i) {
      auto& w = s.Object("Wheel" + std::to_string(i), mounts[i], "Untagged", &body->transform())
                    .AddComponent<WheelCollider>();
      w.radius = kRadius;
      w.suspensionDistance = kTravel;
      w.spring = spring;
      w.damper = 4000.0f;
      wheels[i] = &w;
    }
  }
  void Run(float seconds) { s.Steps(static_cast<int>(seconds / kStep + 0.5f)); }
  glm::vec3 forward() const { return body->transform().rotation() * glm::vec3(0, 0, 1); }
  // Height above the ground of a point of the cart (its own space, metres).
  float HeightOf(const glm::vec3& local) const { return body->transform().TransformPoint(local).y; }
};

}  // namespace

TEST(WheelCollider, AWheelOnThePlaneSagsBySpringAndWeight) {
  struct Case {
    const char* name;
    float mass;    // kg, shared by four wheels
    float spring;  // N/m at each wheel
  };
  const Case cases[] = {{"soft", 1000.0f, 40000.0f}, {"stiff", 1000.0f, 80000.0f}, {"heavy", 2000.0f, 40000.0f}};
  for (const Case& c : cases) {
    Cart cart(c.mass, c.spring);
    cart.Run(3.0f);
    const float load = c.mass * kGravity / 4.0f;
    for (const WheelCollider* w : cart.wheels) {
      ASSERT_TRUE(w->isGrounded) << c.name;
      EXPECT_NEAR(w->compression, load / c.spring, 0.005f) << c.name;
      EXPECT_NEAR(w->suspensionForce, load, load * 0.05f) << c.name;
      EXPECT_NEAR(w->contactPoint.y, 0.0f, 0.005f) << c.name;
      EXPECT_GT(w->contactNormal.y, 0.999f) << c.name;
      EXPECT_EQ(w->hitCollider.Get(), cart.ground) << c.name;
      glm::vec3 centre;
      glm::quat turn;
      w->GetWorldPose(centre, turn);
      EXPECT_NEAR(centre.y, kRadius, 0.005f) << c.name << ": the wheel's centre is a radius above the road";
    }
    // The mounts sit at rest height minus the sag.
    EXPECT_NEAR(cart.HeightOf(glm::vec3(0, 0.3f, 0)), kRadius + kTravel - load / c.spring, 0.005f) << c.name;
    EXPECT_NEAR(glm::length(cart.rb->velocity()), 0.0f, 0.01f) << c.name << ": at rest";
  }
}

TEST(WheelCollider, TheWheelStandsOnSolidThingsOnlyAndReadsAirborneAboveNothing) {
  struct Case {
    const char* name;
    float height;       // where the cart starts, metres
    bool triggerBelow;  // a trigger zone where the tyres touch the road
    bool grounded;
  };
  const Case cases[] = {{"on the road", 0.35f, false, true},
                        {"through a trigger zone", 0.35f, true, true},
                        {"in the air", 30.0f, false, false}};
  for (const Case& c : cases) {
    Cart cart(1000.0f, 40000.0f, c.height);
    if (c.triggerBelow) cart.s.Zone("Zone", glm::vec3(0, 0.2f, 0), glm::vec3(10, 0.4f, 10));
    cart.Run(c.grounded ? 2.0f : 0.2f);
    for (const WheelCollider* w : cart.wheels) {
      EXPECT_EQ(w->isGrounded, c.grounded) << c.name;
      EXPECT_EQ(w->hitCollider.Get(), c.grounded ? cart.ground : nullptr) << c.name;
      if (!c.grounded) EXPECT_EQ(w->suspensionForce, 0.0f) << c.name;
    }
  }
}

TEST(WheelCollider, ABrakedWheelHoldsOnASlopeAndAFreeOneRolls) {
  struct Case {
    const char* name;
    float brakeTorque;  // N m at each wheel
    bool holds;
  };
  const Case cases[] = {{"braked", 2000.0f, true}, {"free", 0.0f, false}};
  for (const Case& c : cases) {
    Cart cart;
    // A 10 degree slope down toward +Z: the cart stands level, gravity leans.
    const float slope = glm::radians(10.0f);
    cart.s.physics().SetGravity(glm::vec3(0, -kGravity * std::cos(slope), kGravity * std::sin(slope)));
    for (WheelCollider* w : cart.wheels) w->brakeTorque = c.brakeTorque;
    cart.Run(1.0f);
    const glm::vec3 start = cart.body->transform().position();
    cart.Run(3.0f);
    const float moved = glm::length(cart.body->transform().position() - start);
    // A braked tyre creeps a few centimetres a second (the slope pulls for a step before the
    // brake answers); a free one gathers speed.
    if (c.holds) {
      EXPECT_LT(moved, 0.3f) << c.name;
      EXPECT_NEAR(cart.wheels[0]->rpm, 0.0f, 3.0f) << c.name;
    } else {
      EXPECT_GT(moved, 5.0f) << c.name << ": rolls down the slope";
      EXPECT_GT(cart.wheels[0]->rpm, 10.0f) << c.name << ": turning forward";
    }
  }
}

TEST(WheelCollider, MotorTorqueDrivesForwardAndASteeredWheelTurnsTheBody) {
  struct Case {
    const char* name;
    float steerAngle;  // degrees at the front wheels
    int turn;          // -1 left, 0 straight, +1 right
  };
  const Case cases[] = {{"straight", 0.0f, 0}, {"right", 20.0f, 1}, {"left", -20.0f, -1}};
  for (const Case& c : cases) {
    Cart cart;
    cart.Run(1.0f);
    const float spinBefore = cart.wheels[2]->spin();
    for (size_t i = 0; i < 4; ++i) {
      if (i < 2)
        cart.wheels[i]->steerAngle = c.steerAngle;
      else
        cart.wheels[i]->motorTorque = 300.0f;
    }
    cart.Run(3.0f);
    const glm::vec3 forward = cart.forward();
    const glm::vec3 at = cart.body->transform().position();
    EXPECT_GT(glm::dot(cart.rb->velocity(), forward), 1.0f) << c.name << ": driven forward";
    EXPECT_GT(cart.wheels[2]->rpm, 30.0f) << c.name;
    EXPECT_NE(cart.wheels[2]->spin(), spinBefore) << c.name << ": the tyre turns";
    if (c.turn == 0) {
      EXPECT_NEAR(forward.x, 0.0f, 0.01f) << c.name;
      EXPECT_NEAR(at.x, 0.0f, 0.05f) << c.name;
    } else {
      // Right is +X: turning right swings the nose and the path toward +X.
      EXPECT_GT(forward.x * static_cast<float>(c.turn), 0.2f) << c.name;
      EXPECT_GT(at.x * static_cast<float>(c.turn), 0.5f) << c.name;
    }
    // The steered wheel's pose turns with it (its axle, which the spin leaves alone).
    const glm::vec3 axle = cart.wheels[0]->localRotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(glm::degrees(std::atan2(-axle.z, axle.x)), c.steerAngle, 0.5f) << c.name;
  }
}

TEST(WheelCollider, ADeflatedWheelSitsLowerAndGripsLess) {
  Cart cart;
  WheelCollider& flat = *cart.wheels[0];
  flat.deflated = true;
  flat.deflatedRadiusLoss = 0.1f;
  EXPECT_FLOAT_EQ(flat.EffectiveRadius(), kRadius - 0.1f);
  EXPECT_FLOAT_EQ(flat.EffectiveGrip(), flat.grip * flat.deflatedGrip);
  cart.Run(3.0f);
  const float left = cart.HeightOf(glm::vec3(-0.9f, 0.3f, 1.5f));
  const float right = cart.HeightOf(glm::vec3(0.9f, 0.3f, 1.5f));
  EXPECT_GT(right - left, 0.05f) << "the flat corner sits lower";
  glm::vec3 centre;
  glm::quat turn;
  flat.GetWorldPose(centre, turn);
  EXPECT_NEAR(centre.y, kRadius - 0.1f, 0.01f) << "the flat tyre's centre is its smaller radius above the road";
  EXPECT_TRUE(flat.isGrounded);
}

TEST(WheelCollider, AKinematicBodyIsLeftWhereItIsHeld) {
  // Low enough that its springs would push it up if it were simulated.
  Cart cart(1000.0f, 40000.0f, 0.2f);
  cart.rb->isKinematic = true;
  cart.Run(1.0f);
  EXPECT_FLOAT_EQ(cart.body->transform().position().y, 0.2f);
  for (const WheelCollider* w : cart.wheels) EXPECT_FALSE(w->isGrounded) << "a held body's wheels are not simulated";
  cart.rb->isKinematic = false;
  cart.Run(3.0f);
  EXPECT_TRUE(cart.wheels[0]->isGrounded);
  EXPECT_GT(cart.body->transform().position().y, 0.22f) << "released, it rises onto its springs";
}

TEST(PhysicsStepHooks, RunInTheirPhasesAroundTheWheelsEveryStepUntilRemoved) {
  Cart cart(1000.0f, 40000.0f, 0.2f);  // its tyres touch the road from the first step
  std::vector<std::string> calls;
  PhysicsWorld::StepHooks hooks;
  hooks.beforeWheels = [&](float seconds) {
    calls.push_back(cart.wheels[0]->isGrounded ? "wheels:grounded" : "wheels:air");
    EXPECT_FLOAT_EQ(seconds, kStep);
  };
  hooks.beforeMove = [&](float) { calls.push_back(cart.wheels[0]->isGrounded ? "move:grounded" : "move:air"); };
  hooks.afterStep = [&](float) { calls.push_back("after"); };
  const int id = cart.s.physics().AddStepHook(hooks);
  cart.s.Steps(2);
  const std::vector<std::string> expected = {"wheels:air",      "move:grounded", "after",
                                             "wheels:grounded", "move:grounded", "after"};
  EXPECT_EQ(calls, expected) << "the wheels meet the road between the first two phases";
  cart.s.physics().RemoveStepHook(id);
  cart.s.Steps(2);
  EXPECT_EQ(calls.size(), expected.size());
}
