/*
 * Drives a bus on a test rig along straight waypoint routes and checks how the follower takes the
 * controls, what it measures and how it lets go. A follower is built on the bus and its points,
 * then Start returns an empty string or the reason for a refusal. Physics frames follow, with
 * Update passing it the game clock, and progress() is read afterwards. Stop ends the computer's
 * driving and gives the player the controls back; Halt, called after it, holds the bus with the
 * brake instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/autoplay/RouteFollower.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "packages/vehicle/ComputerDriver.h"
#include "packages/vehicle/PlayerDriver.h"
#include "packages/vehicle/VehicleRig.h"

using app::RouteFollower;
using vehicle_test::VehicleRig;

namespace {

// Straight ahead of the rig's bus (it faces +Z from the origin), a point every 10 m.
std::vector<glm::vec3> AheadOfTheBus(float metres) {
  std::vector<glm::vec3> points;
  // The millimetre of slack keeps the end point: 400 m gives 41 points, z = 0 to z = 400.
  for (float z = 0.0f; z <= metres + 1e-3f; z += 10.0f) points.push_back({0.0f, 0.0f, z});
  return points;
}

// Runs physics frames for `seconds`, letting the follower watch every one.
void Follow(VehicleRig& rig, RouteFollower& follower, float seconds) {
  // The predicate serves as a hook: it returns false, so the time limit ends the run and not a
  // condition.
  rig.RunUntil(
      [&] {
        follower.Update(rig.te->time().time());
        return false;
      },
      seconds);
}

}  // namespace

TEST(AutoplayRouteFollower, DrivesTheBusAtTownSpeedWithThePlayersHandsOffAndGivesThemBack) {
  VehicleRig rig;
  auto& player = rig.bus->AddComponent<vehicle::PlayerDriver>();
  RouteFollower follower(*rig.bus, AheadOfTheBus(400.0f));
  ASSERT_EQ(follower.Start(), "");
  // The test itself adds just the PlayerDriver, before Start, so that there is one to switch off.
  auto* computer = rig.bus->GetComponent<vehicle::ComputerDriver>();
  ASSERT_NE(computer, nullptr);
  EXPECT_FALSE(player.enabled()) << "two drivers would fight over the controls";

  Follow(rig, follower, 25.0f);
  // 60 m in 25 s is an average of 2.4 m/s, which leaves room for pulling away.
  EXPECT_GT(follower.progress().distance(), 60.0f);
  EXPECT_LT(follower.progress().offRoute(), 1.0f);
  EXPECT_LT(follower.speed(), RouteFollower::kTownSpeed + 3.0f) << "out of the station at town speed";
  EXPECT_FALSE(follower.progress().stuck());

  follower.Stop();
  EXPECT_TRUE(player.enabled());
  EXPECT_FALSE(computer->enabled()) << "a stopped computer driver would still hold the brake";
}

TEST(AutoplayRouteFollower, ABusThatCannotMoveIsStuckAfterTwentySecondsOfGameTime) {
  struct Case {
    const char* name;
    float watched;  // seconds of game time
    bool stuck;
  };
  // The two cases bracket the limit of 20 s with a second to spare on either side.
  const Case cases[] = {
      {"engine off for 19 s", 19.0f, false},
      {"engine off for 21 s", 21.0f, true},
  };
  for (const Case& c : cases) {
    VehicleRig rig;
    rig.vehicle->engineRunning = false;  // the wheels get no drive
    RouteFollower follower(*rig.bus, AheadOfTheBus(400.0f));
    ASSERT_EQ(follower.Start(), "");
    Follow(rig, follower, c.watched);
    EXPECT_EQ(follower.progress().stuck(), c.stuck) << c.name;
    EXPECT_LT(follower.progress().distance(), 1.0f) << c.name;
  }
}

TEST(AutoplayRouteFollower, RefusesABusWithoutAVehicleAndARouteWithoutTwoPoints) {
  VehicleRig rig;
  engine::GameObject& box = rig.te->world().CreateObject("Crate");
  // The constructor accepts an object without a vehicle; the refusal comes from Start.
  EXPECT_EQ(RouteFollower(box, AheadOfTheBus(100.0f)).Start(), "the bus 'Crate' has no VehicleController");

  engine::GameObject& route = rig.te->world().CreateObject("DrivingRoutes");
  rig.te->world().CreateObject("P000", &route.transform()).transform().SetPosition({1, 0, 2});
  std::vector<glm::vec3> points;
  EXPECT_EQ(RouteFollower::ReadRoute(route, points), "route 'DrivingRoutes' has 1 waypoints, at least 2 are needed");
  rig.te->world().CreateObject("P001", &route.transform()).transform().SetPosition({1, 0, 12});
  EXPECT_EQ(RouteFollower::ReadRoute(route, points), "");
  // The same vector went through the refused read first, so a size of 2 also shows that nothing of
  // that read is left in it.
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1], glm::vec3(1, 0, 12));
}

TEST(AutoplayRouteFollower, ABusPutBackOnTheRoadHalfWayJoinsTheRouteThereAndDrivesOnNotBack) {
  struct Case {
    const char* name;
    float behind;      // metres of the route behind the bus (it starts at z = -behind)
    float joinLength;  // metres of route the follower takes on
  };
  const Case cases[] = {
      {"at the start: the whole route", 20.0f, 420.0f},
      {"half way on a waypoint: from there on", 300.0f, 400.0f},
      {"half way between two waypoints: from the bus's foot on", 295.0f, 395.0f},
  };
  for (const Case& c : cases) {
    VehicleRig rig;
    std::vector<glm::vec3> points;
    // With 295 m behind, the points fall at -295, -285 and so on to 395, since 405 is past the
    // end. From the bus's foot at z = 0 that leaves 395 m.
    for (float z = -c.behind; z <= 400.0f + 1e-3f; z += 10.0f) points.push_back({0.0f, 0.0f, z});
    RouteFollower follower(*rig.bus, points);
    // The part behind the bus is dropped at construction, before Start.
    EXPECT_NEAR(follower.progress().length(), c.joinLength, 0.01f) << c.name;
    ASSERT_EQ(follower.Start(), "") << c.name;
    Follow(rig, follower, 15.0f);
    EXPECT_GT(rig.position().z, 20.0f) << c.name << ": ahead, along the route";
    EXPECT_LT(follower.progress().offRoute(), 1.0f) << c.name;
    EXPECT_FALSE(follower.progress().stuck()) << c.name;
  }
}

TEST(AutoplayRouteFollower, TakesTheGivenSpeedBetweenTheTownStretchesAndHaltsTheBusWhereItIs) {
  struct Case {
    float driven, remaining, highway, expected;
  };
  for (const Case c : {Case{10.0f, 900.0f, 100.0f, RouteFollower::kTownSpeed}, Case{400.0f, 900.0f, 100.0f, 100.0f},
                       Case{400.0f, 100.0f, 100.0f, RouteFollower::kTownSpeed},
                       Case{400.0f, 900.0f, RouteFollower::kHighwaySpeed, RouteFollower::kHighwaySpeed}})
    EXPECT_FLOAT_EQ(RouteFollower::SpeedFor(c.driven, c.remaining, c.highway), c.expected)
        << c.driven << " " << c.remaining;

  VehicleRig rig;
  auto& player = rig.bus->AddComponent<vehicle::PlayerDriver>();
  RouteFollower follower(*rig.bus, AheadOfTheBus(400.0f));
  ASSERT_EQ(follower.Start(), "");
  Follow(rig, follower, 12.0f);
  // The bus has to be moving properly first, or coming to a halt would prove nothing.
  ASSERT_GT(follower.speed(), 10.0f);
  follower.Stop();
  // Stop switches the player's driver back on, so Halt has to come after it to switch it off
  // again.
  ASSERT_EQ(RouteFollower::Halt(*rig.bus), "");
  EXPECT_FALSE(player.enabled()) << "the computer's brake holds the bus, not the player's hands";
  // The follower is not updated while the bus brakes, so the one Update below adds the whole
  // braking distance to this value.
  const float at = follower.progress().distance();
  rig.RunUntil([&] { return false; }, 10.0f);
  EXPECT_LT(std::abs(follower.speed()), 0.5f);
  follower.Update(rig.te->time().time());
  EXPECT_LT(follower.progress().distance() - at, 30.0f) << "braked to a halt, not rolled on";
}
