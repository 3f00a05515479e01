#include <gtest/gtest.h>

#include <vector>

#include "app/autoplay/RouteProgress.h"

using app::RouteProgress;

namespace {

// A straight route east along x, a point every 10 m.
std::vector<glm::vec3> Straight(float metres) {
  std::vector<glm::vec3> points;
  for (float x = 0.0f; x <= metres + 1e-3f; x += 10.0f) points.push_back({x, 0.0f, 0.0f});
  return points;
}

}  // namespace

TEST(AutoplayRouteProgress, MeasuresTheFurthestDistanceAlongTheLineSeenFromAbove) {
  RouteProgress progress(Straight(100.0f));
  EXPECT_FLOAT_EQ(progress.length(), 100.0f);
  progress.Update({35.0f, 4.0f, 2.0f}, 1.0);  // height does not count, the side offset does
  EXPECT_NEAR(progress.distance(), 35.0f, 1e-4f);
  EXPECT_NEAR(progress.offRoute(), 2.0f, 1e-4f);
  EXPECT_NEAR(progress.remaining(), 65.0f, 1e-4f);
  progress.Update({30.0f, 0.0f, 0.0f}, 2.0);  // backing up keeps the furthest point
  EXPECT_NEAR(progress.distance(), 35.0f, 1e-4f);
}

TEST(AutoplayRouteProgress, CountsAVehicleStuckAfterTwentySecondsWithoutTwoMetresOfProgress) {
  struct Case {
    const char* name;
    float metresPerSecond;  // the vehicle's pace along the route
    double seconds;         // how long it is watched
    bool stuck;
  };
  const Case cases[] = {
      {"standing still for 19.9 s", 0.0f, 19.9, false},
      {"standing still for 20 s", 0.0f, 20.0, true},
      {"rocking on the spot (5 cm a second) for 30 s", 0.05f, 30.0, true},
      {"crawling at 0.2 m/s for 60 s", 0.2f, 60.0, false},
      {"driving at 15 m/s", 15.0f, 60.0, false},
  };
  for (const Case& c : cases) {
    RouteProgress progress(Straight(2000.0f));
    const int frames = static_cast<int>(c.seconds * 60.0 + 0.5);
    for (int f = 0; f <= frames; ++f) {
      const double t = f / 60.0;
      progress.Update({5.0f + c.metresPerSecond * static_cast<float>(t), 0.0f, 0.0f}, 100.0 + t);
    }
    EXPECT_EQ(progress.stuck(), c.stuck) << c.name << ": " << progress.secondsWithoutProgress() << " s";
  }
}

TEST(AutoplayRouteProgress, AVehicleAtTheEndOfItsRouteIsNotStuck) {
  RouteProgress progress(Straight(50.0f));
  for (int second = 0; second <= 60; ++second) progress.Update({50.0f, 0.0f, 0.0f}, second);
  EXPECT_FALSE(progress.stuck());
  EXPECT_FLOAT_EQ(progress.remaining(), 0.0f);
}

TEST(AutoplayRouteProgress, DoesNotJumpToALaterLegThatPassesClose) {
  // Out east 200 m, a hairpin, back west 8 m to the side: the way back passes the way out.
  std::vector<glm::vec3> route = Straight(200.0f);
  for (float x = 200.0f; x >= 0.0f; x -= 10.0f) route.push_back({x, 0.0f, 8.0f});
  RouteProgress progress(route);
  progress.Update({20.0f, 0.0f, 0.0f}, 0.0);
  progress.Update({22.0f, 0.0f, 5.0f}, 1.0);  // drifted toward the way back
  EXPECT_NEAR(progress.distance(), 22.0f, 1e-3f) << "the way back is 380 m on";
  // Once the vehicle really is round the hairpin, it counts there.
  for (float x = 30.0f; x <= 200.0f; x += 5.0f) progress.Update({x, 0.0f, 0.0f}, x);
  progress.Update({190.0f, 0.0f, 8.0f}, 300.0);
  EXPECT_NEAR(progress.distance(), 218.0f, 1e-3f);
}
