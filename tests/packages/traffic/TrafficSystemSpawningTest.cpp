// The road traffic's cars coming and going on small networks built in code: clearing a circle,
// the density kept around the player out of its view, cars stuck or inside another taken away,
// and the same traffic again from the same seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "packages/traffic/TrafficRoads.h"
#include "packages/traffic/TrafficSystem.h"

using traffic::TrafficSystem;
using namespace traffic_test;

namespace {

float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

const TrafficSystem::Car& CarAt(const TrafficSystem& t, int index) { return t.cars()[static_cast<size_t>(index)]; }

}  // namespace

TEST(TrafficSystem, ClearsTheCarsWithinARadiusAndNoOthers) {
  // Cars standing along x every 40 m; a car is within the circle when any of its body is.
  struct Case {
    const char* name;
    float x, radius;
  };
  const Case cases[] = {
      {"a small circle on one car's front bumper", 100.0f, 0.5f},
      {"a small circle in the gap between two cars", 120.0f, 5.0f},
      {"a wide circle over several cars", 260.0f, 60.0f},
  };
  for (const Case& c : cases) {
    Roads roads;
    roads.Lane({{0, 0, 0}, {1000, 0, 0}}, 50.0f);
    auto& t = roads.Start();
    for (float s = 20.0f; s < 400.0f; s += 40.0f) ASSERT_GE(t.SpawnCar(0, s, 0, 0.0f), 0);
    std::vector<bool> reaches;
    for (const auto& car : t.cars()) reaches.push_back(std::fabs(car.position.x - c.x) <= car.length * 0.5f + c.radius);
    t.ClearTrafficWithin({c.x, 0, 0}, c.radius);
    int cleared = 0;
    for (size_t i = 0; i < t.cars().size(); ++i) {
      EXPECT_EQ(t.cars()[i].alive, !reaches[i]) << c.name << ": car " << i;
      cleared += !t.cars()[i].alive;
    }
    EXPECT_EQ(cleared, c.radius < 1.0f ? 1 : c.radius < 10.0f ? 0 : 3) << c.name;
  }
}

TEST(TrafficSystem, KeepsItsDensityAroundThePlayerAndMakesCarsOnlyOutOfView) {
  // A long two-way road along x with the player's bus driving east on it, the camera behind it.
  Roads roads;
  const int east = roads.Lane({{-2000, 0, -2}, {4000, 0, -2}}, 60.0f);
  const int west = roads.Lane({{4000, 0, 2}, {-2000, 0, 2}}, 60.0f);
  (void)east;
  (void)west;
  auto& t = roads.Start();
  t.density = 12;
  engine::GameObject& bus = roads.Player({0, 0, -2});
  engine::GameObject& eye = roads.te->world().CreateObject("Camera");
  eye.SetTag("MainCamera");
  auto& camera = eye.AddComponent<engine::Camera>();
  const float halfWidth = std::atan(std::tan(glm::radians(camera.fieldOfView * 0.5f)) * camera.aspect());
  std::vector<std::uint64_t> seen;  // the id of the car in each slot when last looked at
  int made = 0, madeInView = 0, stepsAtDensity = 0;
  const int steps = 120 * 50;
  for (int step = 0; step < steps; ++step) {
    bus.transform().Translate({15.0f * kStep, 0, 0});
    const glm::vec3 at = bus.transform().position();
    eye.transform().SetPosition(at + glm::vec3(-12, 5, 0));
    eye.transform().LookAt(at + glm::vec3(20, 0, 0));
    roads.Steps(1);
    seen.resize(t.cars().size(), 0);
    for (size_t i = 0; i < t.cars().size(); ++i) {
      const auto& car = t.cars()[i];
      if (car.alive && car.id != seen[i]) {
        ++made;
        const glm::vec3 to = car.position - eye.transform().position();
        const float angle = std::acos(glm::dot(glm::normalize(to), eye.transform().forward()));
        const bool visible = glm::length(to) < t.viewDistance && angle < halfWidth;
        if (visible) ++madeInView;
        EXPECT_GE(Flat(car.position, at), t.minSpawnDistance - 1.0f);
        EXPECT_LE(Flat(car.position, at), t.spawnRadius + 1.0f);
      }
      seen[i] = car.alive ? car.id : 0;
    }
    if (step > 10 * 50) {
      if (t.carCount() == t.density) ++stepsAtDensity;
      EXPECT_LE(t.carCount(), t.density);
      for (const auto& car : t.cars())
        if (car.alive) {
          EXPECT_LE(Flat(car.position, at), t.despawnRadius + 25.0f);
        }
    }
  }
  EXPECT_GT(made, t.density + 10) << "cars left behind were replaced";
  EXPECT_EQ(madeInView, 0);
  EXPECT_GT(stepsAtDensity, (steps - 10 * 50) * 8 / 10);
  // A lower density empties the roads down to it.
  t.SetDensity(3);
  roads.Steps(60 * 50);
  EXPECT_LE(t.carCount(), 3);
}

namespace {

std::uint64_t HashTraffic(std::uint64_t seed) {
  auto config = testing_support::TestConfig("");
  config.seed = seed;
  Roads roads(config);
  BuildFourWay(roads, 200.0f);
  auto& t = roads.Start();
  t.density = 16;
  t.minSpawnDistance = 0.0f;
  t.viewDistance = 0.0f;       // no camera: only the player's surroundings count as seen
  roads.Player({60, 0, 120});  // beside the roads, only to spawn around
  roads.Steps(90 * 50);
  std::uint64_t hash = 1469598103934665603ull;
  for (const auto& car : t.cars()) {
    if (!car.alive) continue;
    unsigned char bytes[sizeof car.position];
    std::memcpy(bytes, &car.position, sizeof car.position);
    for (unsigned char b : bytes) hash = (hash ^ b) * 1099511628211ull;
  }
  return hash;
}

}  // namespace

TEST(TrafficSystem, TheSameSeedGivesTheSameTrafficHeadless) {
  EXPECT_EQ(HashTraffic(3), HashTraffic(3));
  EXPECT_NE(HashTraffic(3), HashTraffic(4)) << "the seed must matter, or the hash proves nothing";
}

TEST(TrafficSystem, ACarStuckAtARoadsEndLeavesOnceUnseenAndAnotherComes) {
  struct Case {
    const char* name;
    bool cameraOnIt;  // the camera looks at the stuck car
    bool leaves;      // within 38 s
  };
  const Case cases[] = {{"out of view", false, true}, {"in view", true, false}};
  for (const Case& c : cases) {
    Roads roads;
    roads.Lane({{0, 0, 0}, {150, 0, 0}}, 50.0f);           // it ends with nowhere to go
    roads.Lane({{3000, 0, 100}, {-3000, 0, 100}}, 50.0f);  // a road further off, for the replacement
    auto& t = roads.Start();
    t.density = 2;
    t.minSpawnDistance = 200.0f;  // the others come on the far road, not behind the stuck car
    roads.Player({150, 0, 60});
    engine::GameObject& eye = roads.te->world().CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition({150, 10, 45});
    eye.transform().LookAt(c.cameraOnIt ? glm::vec3(150, 0, 0) : glm::vec3(150, 0, 300));
    const int stuck = t.SpawnCar(0, 100.0f, 0, 5.0f);
    ASSERT_GE(stuck, 0) << c.name;
    const std::uint64_t id = CarAt(t, stuck).id;
    roads.Steps(38 * 50);
    const bool gone = !CarAt(t, stuck).alive || CarAt(t, stuck).id != id;
    EXPECT_EQ(gone, c.leaves) << c.name;
    EXPECT_EQ(t.stuckRemovals() > 0, c.leaves) << c.name;
    EXPECT_EQ(t.carCount(), t.density) << c.name << ": the roads are kept full";
  }
}

TEST(TrafficSystem, ACarThatEndsUpInsideAnotherLeavesOnceUnseen) {
  // A lane that ends across another with no junction between them: nothing keeps a car on the
  // one from driving into the car standing at the other's end.
  Roads roads;
  roads.Lane({{-300, 0, 0}, {300, 0, 0}}, 36.0f);
  roads.Lane({{0, 0, -300}, {0, 0, 2.25f}}, 36.0f);
  auto& t = roads.Start();
  t.density = 2;          // the two, no fewer
  t.spawnRadius = 0.0f;   // and no more
  t.viewDistance = 0.0f;  // no camera: only what is near the player counts as seen
  roads.Player({150, 0, 150});
  const int a = t.SpawnCar(0, 250.0f, 0, 10.0f);
  const int b = t.SpawnCar(1, 290.0f, 0, 3.0f);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  float nearest = 1e9f;
  for (int step = 0; step < 40 * 50 && t.carCount() == 2; ++step) {
    roads.Steps(1);
    nearest = std::min(nearest, Flat(CarAt(t, a).position, CarAt(t, b).position));
  }
  EXPECT_EQ(t.carCount(), 1) << "one of the two left";
  EXPECT_EQ(t.stuckRemovals(), 1);
  EXPECT_GT(nearest, 1.0f) << "it left as soon as they overlapped";
}
