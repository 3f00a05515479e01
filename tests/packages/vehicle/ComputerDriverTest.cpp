/*
 * Drives a bus along waypoints in a simulated world and checks how its automatic driver steers,
 * holds its speed, brakes and stops. Every case builds a fresh VehicleRig, adds a ComputerDriver
 * to the bus, gives it a route and then advances the simulation with Run or RunUntil. The
 * predicates given to RunUntil also take measurements as the run goes on, which the expectations
 * read afterwards. Speeds are in km/h and positions in metres, with x and z spanning the ground.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/ComputerDriver.h"
#include "packages/vehicle/VehicleRig.h"

using vehicle::ComputerDriver;
using vehicle_test::VehicleRig;

namespace {

constexpr float kLaneWidth = 3.5f;  // metres

// Distance in the ground plane from `p` to the nearest leg of a polyline.
float DistanceToPath(const std::vector<glm::vec3>& path, const glm::vec3& p) {
  float best = std::numeric_limits<float>::max();
  const glm::vec2 q(p.x, p.z);
  for (size_t i = 1; i < path.size(); ++i) {
    const glm::vec2 a(path[i - 1].x, path[i - 1].z), b(path[i].x, path[i].z);
    const glm::vec2 ab = b - a;
    // Clamping keeps the nearest point on the leg itself. For a leg from (0, 0) to (0, 100) and q
    // at (3, 120), t is 1.2 and becomes 1, so the distance is taken to the leg's end, about 20.2
    // m.
    const float t = std::clamp(glm::dot(q - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    best = std::min(best, glm::length(q - (a + ab * t)));
  }
  return best;
}

}  // namespace

// Round a 100 m square, turning right at each corner, back to a stop on the first side.
TEST(ComputerDriver, FollowsASquareWithinALaneSlowsForTheCornersAndStopsAtItsPoint) {
  struct Case {
    const char* name;
    float targetSpeed;
    float laneOffset;
  };
  const Case cases[] = {
      {"30 km/h on the centre line", 30.0f, 0.0f},
      {"50 km/h on the centre line", 50.0f, 0.0f},
      {"40 km/h kept 2 m right of the line", 40.0f, 2.0f},
  };
  for (const Case& c : cases) {
    VehicleRig rig;
    auto& driver = rig.bus->AddComponent<ComputerDriver>();
    driver.targetSpeed = c.targetSpeed;
    driver.laneOffset = c.laneOffset;
    driver.SetWaypoints({{0, 0, 100}, {100, 0, 100}, {100, 0, 0}, {0, 0, 0}});
    // The bus already passes this point on its way to the first waypoint, so it has to stop on the
    // second pass, after the last corner.
    driver.StopAt({0, 0, 30});
    const std::vector<glm::vec3> lane = driver.Path();
    std::vector<glm::vec3> driven = lane;  // the way it should go, from where it starts
    driven.insert(driven.begin(), rig.position());
    float worst = 0.0f;
    glm::vec3 worstAt(0.0f);
    float fastest = 0.0f;
    // Starts far above any real speed: if the bus never comes within 6 m of the corner, the value
    // stays 1000 and the last check of the case fails.
    float slowestInCorner = 1000.0f;
    const float took = rig.RunUntil(
        [&] {
          const glm::vec3 p = rig.position();
          const float off = DistanceToPath(driven, p);
          // Has to come before worst is updated, or off could never exceed it and the position
          // would not be recorded.
          if (off > worst) worstAt = p;
          worst = std::max(worst, off);
          fastest = std::max(fastest, rig.vehicle->speed);
          // Near the far corner (100, 100) of the lane.
          if (glm::length(glm::vec2(p.x - lane[1].x, p.z - lane[1].z)) < 6.0f)
            slowestInCorner = std::min(slowestInCorner, rig.vehicle->speed);
          return driver.stopped;
        },
        150.0f);
    std::printf("  %-36s %5.1f s, off the lane by %.2f m at most, %.1f m from the stop (worst at %.0f, %.0f)\n", c.name,
                took, worst, glm::length(rig.position() - lane.back()), worstAt.x, worstAt.z);
    EXPECT_TRUE(driver.stopped) << c.name;
    EXPECT_LT(worst, kLaneWidth) << c.name;
    EXPECT_LT(glm::length(glm::vec2(rig.position().x - lane.back().x, rig.position().z - lane.back().z)), 2.0f)
        << c.name;
    EXPECT_LT(rig.vehicle->speed, 0.5f) << c.name;
    EXPECT_GT(fastest, c.targetSpeed - 8.0f) << c.name;  // it does reach its speed on the straights
    EXPECT_LT(fastest, c.targetSpeed + 4.0f) << c.name;
    // The limit is 25 for the 30 km/h case, while the cases at 40 and 50 are capped at 30.
    EXPECT_LT(slowestInCorner, std::min(c.targetSpeed - 5.0f, 30.0f)) << c.name;
  }
}

TEST(ComputerDriver, SwitchedOffItHoldsTheBrakeAndSwitchedOnItDrives) {
  VehicleRig rig;
  auto& driver = rig.bus->AddComponent<ComputerDriver>();
  driver.SetWaypoints({{0, 0, 200}});
  driver.StopDriving();
  rig.Run(2.0f);
  EXPECT_LT(rig.vehicle->speed, 0.5f);
  EXPECT_FLOAT_EQ(rig.vehicle->controls.brake, 1.0f);
  driver.StartDriving();
  rig.Run(5.0f);
  EXPECT_GT(rig.vehicle->speed, 15.0f);
  // The waypoint is 200 m off, too far to reach in five seconds, so the index must not have moved
  // on.
  EXPECT_EQ(driver.currentWaypoint, 0);
}

TEST(ComputerDriver, FollowsMarkerObjectsAndALoopGoesRoundAgain) {
  VehicleRig rig;
  auto& driver = rig.bus->AddComponent<ComputerDriver>();
  const glm::vec3 corners[] = {{0, 0, 50}, {50, 0, 50}, {50, 0, 0}, {0, 0, 0}};
  for (const glm::vec3& corner : corners) {
    engine::GameObject& marker = rig.te->world().CreateObject("Marker");
    marker.transform().SetPosition(corner);
    driver.waypointObjects.emplace_back(&marker);
  }
  driver.loop = true;
  driver.targetSpeed = 30.0f;
  std::vector<int> visited;
  rig.RunUntil(
      [&] {
        // Notes the index only when it changes, so six entries mean five advances, the fourth
        // being the wrap from 3 to 0.
        if (visited.empty() || visited.back() != driver.currentWaypoint) visited.push_back(driver.currentWaypoint);
        return visited.size() >= 6;
      },
      120.0f);
  // 0, 1, 2, 3 and round to 0 and 1 again.
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 0, 1}));
  EXPECT_FALSE(driver.stopped);
  EXPECT_GT(rig.vehicle->speed, 10.0f);
}

TEST(ComputerDriver, BrakesToAStopShortOfWhatItYieldsToAndDrivesPastTheRest) {
  struct Case {
    const char* name;
    float across;  // metres the car stands beside the driver's line
    bool yields;   // the driver yields to traffic cars
    bool stops;
  };
  const Case cases[] = {
      {"a traffic car standing in its lane", 0.0f, true, true},
      {"a traffic car in the next lane", 3.5f, true, false},
      {"a traffic car in its lane, yielding to nothing", 0.0f, false, false},
  };
  for (const Case& c : cases) {
    VehicleRig rig;
    engine::GameObject& car = rig.te->world().CreateObject("Car");
    car.SetTag("Traffic");
    car.transform().SetPosition({c.across, 0.0f, 120.0f});
    auto& box = car.AddComponent<engine::BoxCollider>();
    box.size = {1.8f, 1.45f, 4.5f};
    box.center = {0.0f, 0.725f, 0.0f};
    car.AddComponent<engine::Rigidbody>().isKinematic = true;
    auto& driver = rig.bus->AddComponent<ComputerDriver>();
    driver.targetSpeed = 50.0f;
    // The car and its collider stay in place, so this case shows that the list alone decides
    // whether the driver brakes.
    if (!c.yields) driver.yieldTo.clear();
    driver.SetWaypoints({{0, 0, 600}});
    // Half the 4.5 m box lies behind the car's centre, which puts the rear at z = 117.75.
    const float carRear = 120.0f - 2.25f;
    // Until it stands, or its front reaches 10 m short of the car's rear.
    float speedNear = 0.0f;
    rig.RunUntil(
        [&] {
          speedNear = rig.vehicle->speed;
          const float front = rig.position().z + 6.0f;
          // The bus also stands still at the start, so low speed counts as a stop only beyond z =
          // 30.
          return front > carRear - 10.0f || (rig.vehicle->speed < 0.3f && rig.position().z > 30.0f);
        },
        60.0f);
    rig.Run(3.0f);
    const float gap = carRear - (rig.position().z + 6.0f);
    if (c.stops) {
      EXPECT_LT(rig.vehicle->speed, 0.5f) << c.name;
      EXPECT_GT(gap, driver.obstacleGap - 1.5f) << c.name;
      EXPECT_LT(gap, driver.obstacleGap + 3.0f) << c.name;
      EXPECT_GE(driver.obstacleDistance, 0.0f) << c.name;
    } else {
      // Uses the speed from the last predicate call, since the bus may have reached the car during
      // the extra three seconds.
      EXPECT_GT(speedNear, 30.0f) << c.name << ": it did not slow down for it";
    }
  }
}
