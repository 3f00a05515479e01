// The showcase camera circles its target at the radius and height asked for, at the turn rate
// asked for, and always looks at the target's look-at point, wherever the target goes.
#include "app/showcase/OrbitCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"

namespace {

// The camera's offset from the target on the ground plane, and its height above it.
void ExpectOnCircle(const app::OrbitCamera& orbit, const glm::vec3& target, float degrees) {
  const glm::vec3 at = orbit.transform().position();
  const float a = glm::radians(degrees);
  EXPECT_NEAR(at.x - target.x, std::sin(a) * orbit.radius, 1e-3f);
  EXPECT_NEAR(at.z - target.z, std::cos(a) * orbit.radius, 1e-3f);
  EXPECT_NEAR(at.y - target.y, orbit.height, 1e-3f);
  const glm::vec3 towards = glm::normalize(target + orbit.lookAtOffset - at);
  EXPECT_NEAR(glm::dot(orbit.transform().forward(), towards), 1.0f, 1e-4f) << "looks at the look-at point";
}

}  // namespace

TEST(OrbitCamera, CirclesItsTargetAtTheRateAskedAndKeepsLookingAtIt) {
  testing_support::TestEngine e;
  engine::GameObject& bus = e->world().CreateObject("Bus");
  bus.transform().SetPosition({10, 0, -4});
  auto& orbit = e->world().CreateObject("Camera").AddComponent<app::OrbitCamera>();
  orbit.target = &bus;
  orbit.radius = 12.0f;
  orbit.height = 4.0f;
  orbit.degreesPerSecond = 30.0f;
  orbit.angle = 10.0f;
  e->RunFrames(1, 0.0f);  // Start places it where it begins
  ExpectOnCircle(orbit, bus.transform().position(), 10.0f);
  e->RunFrames(60, 0.05f);  // 3 s
  EXPECT_NEAR(orbit.angle, 100.0f, 0.01f);
  ExpectOnCircle(orbit, bus.transform().position(), 100.0f);
  e->RunFrames(240, 0.05f);  // 12 s more: 460 degrees wraps to 100
  EXPECT_NEAR(orbit.angle, 100.0f, 0.05f);
}

TEST(OrbitCamera, FollowsAMovingTargetAndCirclesTheOriginWithoutOne) {
  testing_support::TestEngine e;
  engine::GameObject& bus = e->world().CreateObject("Bus");
  auto& orbit = e->world().CreateObject("Camera").AddComponent<app::OrbitCamera>();
  orbit.target = &bus;
  orbit.degreesPerSecond = 0.0f;
  e->RunFrames(1, 0.02f);
  bus.transform().SetPosition({50, 2, 30});
  e->RunFrames(1, 0.02f);
  ExpectOnCircle(orbit, {50, 2, 30}, 0.0f);

  e->world().Destroy(bus);
  e->RunFrames(2, 0.02f);
  ExpectOnCircle(orbit, {0, 0, 0}, 0.0f);
}
