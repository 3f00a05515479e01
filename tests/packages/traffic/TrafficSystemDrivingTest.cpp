// The road traffic's driving on small networks built in code: gap keeping, stop lines, giving
// way, a busy four-way junction, zones closed to traffic, zones that see the cars, and a car hit
// by the player.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/traffic/TrafficRoads.h"
#include "packages/traffic/TrafficStopLine.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/traffic/TrafficVehicle.h"

using traffic::TrafficSystem;
using namespace traffic_test;

namespace {

float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

const TrafficSystem::Car& CarAt(const TrafficSystem& t, int index) { return t.cars()[static_cast<size_t>(index)]; }

// Metres from the back of `ahead` to the front of `behind`, both on the straight lane along +x.
float GapAlongX(const TrafficSystem::Car& behind, float aheadRearX) {
  return aheadRearX - (behind.position.x + behind.length * 0.5f);
}

}  // namespace

TEST(TrafficSystem, KeepsAGapThatGrowsWithSpeedBehindTheSlowerPlayerVehicle) {
  struct Case {
    const char* name;
    float playerSpeed;  // m/s, along the lane
  };
  const Case cases[] = {{"standing", 0.0f}, {"crawling", 3.0f}, {"slower than the lane", 9.0f}};
  std::map<float, float> settled;  // player speed -> gap kept at the end
  for (const Case& c : cases) {
    Roads roads;
    roads.Lane({{0, 0, 0}, {3000, 0, 0}}, 72.0f);  // 20 m/s
    auto& t = roads.Start();
    t.density = 0;             // only the car the test puts there,
    t.viewDistance = 1000.0f;  // and the whole road in view, so that it never leaves
    const float halfLength = t.playerHalfLength;
    engine::GameObject& bus = roads.Player({200, 0, 0});
    const int car = t.SpawnCar(0, 20.0f, 0, 20.0f);
    ASSERT_GE(car, 0) << c.name;
    float smallest = 1e9f, hardest = 0.0f, lastSpeed = CarAt(t, car).speed;
    for (int step = 0; step < 60 * 50; ++step) {
      bus.transform().Translate({c.playerSpeed * kStep, 0, 0});
      roads.Steps(1);
      const auto& k = CarAt(t, car);
      const float gap = GapAlongX(k, bus.transform().position().x - halfLength);
      smallest = std::min(smallest, gap);
      hardest = std::max(hardest, (lastSpeed - k.speed) / kStep);
      lastSpeed = k.speed;
    }
    const auto& k = CarAt(t, car);
    const float gap = GapAlongX(k, bus.transform().position().x - halfLength);
    EXPECT_NEAR(k.speed, c.playerSpeed, 0.3f) << c.name << ": it settles to the player's speed";
    EXPECT_GT(smallest, t.following.standstillGap - 0.6f) << c.name << ": it never comes close";
    // At least the wanted gap; more while its wanted speed pulls less against it.
    const float wantedGap = t.following.WantedGap(c.playerSpeed, c.playerSpeed);
    EXPECT_GT(gap, wantedGap - 0.5f) << c.name;
    EXPECT_LT(gap, wantedGap * 1.4f + 0.5f) << c.name;
    EXPECT_LT(hardest, t.following.comfortableBraking * 1.6f) << c.name << ": it brakes smoothly";
    settled[c.playerSpeed] = gap;
  }
  EXPECT_LT(settled[0.0f], settled[3.0f]);
  EXPECT_LT(settled[3.0f], settled[9.0f]);
}

TEST(TrafficSystem, ACarBrakesSmoothlyBehindAStandingCarAndKeepsAGapGrowingWithSpeedAsBothLeave) {
  Roads roads;
  roads.Lane({{0, 0, 0}, {4000, 0, 0}}, 72.0f);
  auto& t = roads.Start();
  engine::GameObject& lineObject = roads.te->world().CreateObject("StopLine");
  lineObject.transform().SetPosition({600, 0, 0});
  auto& line = lineObject.AddComponent<traffic::TrafficStopLine>();
  line.Close();
  const int leader = t.SpawnCar(0, 590.0f, 0, 0.0f);
  const int follower = t.SpawnCar(0, 300.0f, 0, 20.0f);
  float smallest = 1e9f, hardest = 0.0f, last = CarAt(t, follower).speed;
  const auto gapNow = [&] {
    const auto& a = CarAt(t, leader);
    return GapAlongX(CarAt(t, follower), a.position.x - a.length * 0.5f);
  };
  for (int step = 0; step < 40 * 50; ++step) {
    roads.Steps(1);
    smallest = std::min(smallest, gapNow());
    hardest = std::max(hardest, (last - CarAt(t, follower).speed) / kStep);
    last = CarAt(t, follower).speed;
  }
  EXPECT_LT(CarAt(t, follower).speed, 0.05f);
  EXPECT_NEAR(gapNow(), t.following.standstillGap, 0.5f) << "queued at the standstill gap";
  EXPECT_GT(smallest, t.following.standstillGap - 0.5f);
  EXPECT_LT(hardest, t.following.comfortableBraking * 1.6f) << "it braked smoothly";
  line.Open();
  float tooClose = 0.0f;  // the worst shortfall against the gap its speed asks for
  float fastest = 0.0f;
  for (int step = 0; step < 40 * 50; ++step) {
    roads.Steps(1);
    const auto& f = CarAt(t, follower);
    fastest = std::max(fastest, f.speed);
    tooClose = std::max(tooClose, 0.8f * t.following.WantedGap(f.speed, CarAt(t, leader).speed) - gapNow());
  }
  EXPECT_GT(fastest, 15.0f) << "both got going";
  EXPECT_LT(tooClose, 0.5f) << "it kept a gap that grew with its speed";
}

TEST(TrafficSystem, StopsShortOfAClosedStopLineAndGoesOnWhenItOpens) {
  struct Case {
    const char* name;
    float lineOffLane;  // metres to the side of the lane
    float radius;
    bool holds;
  };
  const Case cases[] = {
      {"on the lane", 0.0f, 6.0f, true},
      {"beside the lane, within its radius", 4.0f, 6.0f, true},
      {"beside the lane, beyond its radius", 8.0f, 6.0f, false},
  };
  for (const Case& c : cases) {
    Roads roads;
    roads.Lane({{0, 0, 0}, {1000, 0, 0}}, 50.0f);
    auto& t = roads.Start();
    engine::GameObject& lineObject = roads.te->world().CreateObject("StopLine");
    lineObject.transform().SetPosition({300, 0, c.lineOffLane});
    auto& line = lineObject.AddComponent<traffic::TrafficStopLine>();
    line.radius = c.radius;
    line.Close();
    const int first = t.SpawnCar(0, 50.0f);
    const int second = t.SpawnCar(0, 20.0f);
    roads.Steps(60 * 50);
    const auto& a = CarAt(t, first);
    const float front = a.position.x + a.length * 0.5f;
    if (c.holds) {
      EXPECT_LT(a.speed, 0.05f) << c.name;
      EXPECT_NEAR(front, 300.0f - line.stopGap, 0.5f) << c.name;
      const auto& b = CarAt(t, second);
      EXPECT_LT(b.position.x + b.length * 0.5f, a.position.x - a.length * 0.5f) << c.name << ": queued behind";
      line.Open();
      roads.Steps(20 * 50);
      EXPECT_GT(CarAt(t, first).position.x, 320.0f) << c.name << ": drove on once open";
      EXPECT_GT(CarAt(t, second).position.x, 300.0f) << c.name;
    } else {
      EXPECT_GT(a.position.x, 400.0f) << c.name;
    }
  }
}

TEST(TrafficSystem, ACarTooCloseToStopWhenALineClosesDrivesOver) {
  Roads roads;
  roads.Lane({{0, 0, 0}, {1000, 0, 0}}, 72.0f);
  auto& t = roads.Start();
  engine::GameObject& lineObject = roads.te->world().CreateObject("StopLine");
  lineObject.transform().SetPosition({100, 0, 0});
  auto& line = lineObject.AddComponent<traffic::TrafficStopLine>();
  const int car = t.SpawnCar(0, 96.0f, 0, 20.0f);  // 2 m short of where it would have to stop
  line.Close();
  roads.Steps(5 * 50);
  EXPECT_GT(CarAt(t, car).position.x, 120.0f);
}

TEST(TrafficSystem, AMinorRoadCarGivesWayToTheMainRoadAndThenTurns) {
  struct Case {
    const char* name;
    float mainCarAt;  // metres along the main road's approach of a car coming at 14 m/s; < 0: none
    bool waits;
  };
  const Case cases[] = {{"a main-road car close by", 60.0f, true},
                        {"a main-road car far off", -300.0f, false},
                        {"the main road empty", -1.0f, false}};
  for (const Case& c : cases) {
    // A T: the main road along x goes straight on; the minor road comes up from -z and turns
    // right onto it, into the same lane.
    Roads roads;
    const int mainIn = roads.Lane({{-500, 0, -2}, {-7, 0, -2}}, 50.0f);
    const int out = roads.Lane({{7, 0, -2}, {600, 0, -2}}, 50.0f);
    const int minorIn = roads.Lane({{2, 0, -150}, {2, 0, -9}}, 40.0f);
    const int straight = roads.Join(mainIn, out, 50.0f, 0, false);
    const int turn = roads.Join(minorIn, out, 20.0f, 0, true);
    auto& t = roads.Start();
    ASSERT_EQ(t.network().lane(turn).conflicts, std::vector<int>{straight}) << "the two lanes merge";
    const int minor = t.SpawnCar(minorIn, 130.0f, 0, 6.0f);
    int main = -1;
    if (c.mainCarAt >= 0.0f) main = t.SpawnCar(mainIn, 493.0f - 60.0f, 0, 14.0f);
    if (c.mainCarAt < -100.0f) main = t.SpawnCar(mainIn, 100.0f, 0, 14.0f);
    float mainOutAt = -1.0f, minorInAt = -1.0f;
    for (int step = 0; step < 40 * 50; ++step) {
      roads.Steps(1);
      const float now = static_cast<float>(step) * kStep;
      if (main >= 0 && mainOutAt < 0.0f && CarAt(t, main).lane == out) mainOutAt = now;
      if (minorInAt < 0.0f && CarAt(t, minor).lane == turn) minorInAt = now;
    }
    ASSERT_GE(minorInAt, 0.0f) << c.name << ": the minor car never went";
    if (c.waits) {
      ASSERT_GE(mainOutAt, 0.0f) << c.name;
      EXPECT_GT(minorInAt, mainOutAt) << c.name << ": it went in front of the main-road car";
    } else {
      EXPECT_LT(minorInAt, 3.0f) << c.name << ": it waited with nothing near";
      if (main >= 0) {
        EXPECT_GT(mainOutAt, minorInAt) << c.name;
      }
    }
  }
}

TEST(TrafficSystem, AFourWayJunctionRunsTenMinutesWithManyCarsWithoutDeadlockOrOverlap) {
  Roads roads;
  const FourWay way = BuildFourWay(roads, 110.0f);
  auto& t = roads.Start();
  std::vector<int> cars;
  for (int a = 0; a < 4; ++a)
    for (float s = 10.0f; s < 100.0f; s += 36.0f) {
      cars.push_back(t.SpawnCar(way.approaches[static_cast<size_t>(a)], s));
      cars.push_back(t.SpawnCar(way.exits[static_cast<size_t>(a)], s));
    }
  cars.erase(std::remove(cars.begin(), cars.end(), -1), cars.end());
  ASSERT_EQ(cars.size(), 24u);
  const auto& net = t.network();
  std::vector<float> movedThisMinute(t.cars().size(), 0.0f);
  std::vector<glm::vec3> last(t.cars().size());
  for (int c : cars) last[static_cast<size_t>(c)] = CarAt(t, c).position;
  int conflicts = 0, overlaps = 0, throughJunction = 0;
  std::vector<int> lastLane(t.cars().size(), -1);
  for (int step = 1; step <= 10 * 60 * 50; ++step) {
    roads.Steps(1);
    for (size_t i = 0; i < cars.size(); ++i) {
      const auto& a = CarAt(t, cars[i]);
      ASSERT_TRUE(a.alive);
      movedThisMinute[static_cast<size_t>(cars[i])] += Flat(a.position, last[static_cast<size_t>(cars[i])]);
      last[static_cast<size_t>(cars[i])] = a.position;
      if (a.lane != lastLane[static_cast<size_t>(cars[i])] && net.lane(a.lane).junction == 0) ++throughJunction;
      lastLane[static_cast<size_t>(cars[i])] = a.lane;
      for (size_t j = i + 1; j < cars.size(); ++j) {
        const auto& b = CarAt(t, cars[j]);
        if (Flat(a.position, b.position) < 0.5f * (a.width + b.width)) ++overlaps;
        if (net.lane(a.lane).junction == 0 && net.lane(b.lane).junction == 0) {
          const auto& c = net.lane(a.lane).conflicts;
          if (std::find(c.begin(), c.end(), b.lane) != c.end()) ++conflicts;
        }
      }
    }
    if (step % (60 * 50) == 0) {
      for (int c : cars) {
        // The minor road's queue creeps while the main road is busy, but it never stands.
        EXPECT_GT(movedThisMinute[static_cast<size_t>(c)], 15.0f) << "car " << c << " stood in minute " << step / 3000;
        movedThisMinute[static_cast<size_t>(c)] = 0.0f;
      }
    }
  }
  EXPECT_EQ(overlaps, 0);
  EXPECT_EQ(conflicts, 0) << "two cars at once on junction lanes that cross";
  EXPECT_GT(throughJunction, 200) << "the cars do cross the junction, again and again";
}

TEST(TrafficSystem, CarsHoldOutsideADisabledZoneStandInsideItAndGoOnOnceEnabled) {
  Roads roads;
  roads.Lane({{0, 0, 0}, {2000, 0, 0}}, 50.0f);
  auto& t = roads.Start();
  const int inside = t.SpawnCar(0, 510.0f, 0, 10.0f);
  const int outside = t.SpawnCar(0, 300.0f, 0, 10.0f);
  t.DisableWaypointsWithin({500, 0, 0}, 50.0f);
  roads.Steps(40 * 50);
  EXPECT_LT(CarAt(t, inside).speed, 0.05f);
  EXPECT_LT(CarAt(t, inside).position.x, 540.0f) << "it stopped where it was";
  const auto& o = CarAt(t, outside);
  EXPECT_LT(o.speed, 0.05f);
  EXPECT_LT(o.position.x + o.length * 0.5f, 450.0f) << "it never drove into the zone";
  EXPECT_GT(o.position.x + o.length * 0.5f, 440.0f) << "it drove up to the zone's edge";
  t.EnableAllWaypoints();
  roads.Steps(30 * 50);
  EXPECT_GT(CarAt(t, outside).position.x, 600.0f);
  EXPECT_GT(CarAt(t, inside).position.x, 700.0f);
}

TEST(TrafficSystem, ACarHitByThePlayerStandsWithItsHazardsBlinkingThenDrivesOn) {
  Roads roads;
  roads.Lane({{0, 0, 0}, {3000, 0, 0}}, 40.0f);
  auto& t = roads.Start();
  engine::GameObject& lineObject = roads.te->world().CreateObject("StopLine");
  lineObject.transform().SetPosition({120, 0, 0});
  auto& line = lineObject.AddComponent<traffic::TrafficStopLine>();
  line.Close();
  const int car = t.SpawnCar(0, 100.0f, 0, 5.0f);
  roads.Steps(10 * 50);
  ASSERT_LT(CarAt(t, car).speed, 0.05f);
  EXPECT_FALSE(CarAt(t, car).vehicle->hazards);
  // A heavy box tagged as the player's vehicle, thrown into the standing car's side.
  const glm::vec3 at = CarAt(t, car).position;
  engine::GameObject& bus = roads.te->world().CreateObject("Bus");
  bus.SetTag("Player");
  bus.transform().SetPosition(at + glm::vec3(0.0f, 0.8f, -5.0f));
  bus.AddComponent<engine::BoxCollider>().size = {2.5f, 1.4f, 2.5f};
  auto& body = bus.AddComponent<engine::Rigidbody>();
  body.mass = 12000.0f;
  body.useGravity = false;
  body.SetVelocity({0, 0, 10.0f});
  roads.Steps(25);
  ASSERT_TRUE(CarAt(t, car).vehicle->hazards) << "the hit was not heard";
  bus.SetActive(false);  // the player drives off
  line.Open();           // and the way is free
  float stood = 0.0f;
  bool lampsBlinked = false;
  for (int step = 0; step < 20 * 50 && CarAt(t, car).speed < 0.05f; ++step) {
    roads.Steps(1);
    stood += kStep;
    lampsBlinked = lampsBlinked || CarAt(t, car).vehicle->lampsLit();
  }
  EXPECT_NEAR(stood, t.hazardSeconds, 1.0f) << "it stands for its hazard time, no longer";
  EXPECT_TRUE(lampsBlinked);
  roads.Steps(5 * 50);
  EXPECT_FALSE(CarAt(t, car).vehicle->hazards);
  EXPECT_GT(CarAt(t, car).position.x, 125.0f) << "it drove on";
  EXPECT_EQ(CarAt(t, car).object->tag(), "Traffic");
}

namespace {

// A zone on the road that counts what enters and leaves it by tag, as a toll lane's does.
struct ZoneCounter : engine::Component {
  int enters = 0, exits = 0;
  void OnTriggerEnter(engine::Collider& other) override { enters += other.gameObject().CompareTag("Traffic"); }
  void OnTriggerExit(engine::Collider& other) override { exits += other.gameObject().CompareTag("Traffic"); }
};

}  // namespace

TEST(TrafficSystem, ZonesOnTheRoadSeeTrafficCarsComeAndGo) {
  Roads roads;
  roads.Lane({{0, 0, 0}, {1000, 0, 0}}, 50.0f);
  auto& t = roads.Start();
  engine::GameObject& zone = roads.te->world().CreateObject("Zone");
  zone.transform().SetPosition({200, 1, 0});
  auto& box = zone.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.size = {6, 2, 4};
  auto& counter = zone.AddComponent<ZoneCounter>();
  t.SpawnCar(0, 100.0f, 0, 12.0f);
  t.SpawnCar(0, 60.0f, 0, 12.0f);
  roads.Steps(30 * 50);
  EXPECT_EQ(counter.enters, 2);
  EXPECT_EQ(counter.exits, 2);
}

TEST(TrafficSystem, ACarSlowToCrossIsNotLetInFrontOfThePlayerVehicleComingAcross) {
  // A car standing at the entry of a slow junction lane across the player's way, the player's
  // vehicle coming along that way at a steady speed, its nose a few seconds out. A car let in
  // would still be crossing when the vehicle comes and stand in the junction waiting on it.
  struct Case {
    const char* name;
    float junctionKmh;  // speed the car crosses at
    float playerSpeed;  // m/s, along +x
    float noseOut;      // metres from the player's nose to the car's way at the start
  };
  const Case cases[] = {
      {"crawling turn, bus at town speed", 16.0f, 8.0f, 50.0f},
      {"crawling turn, slower bus", 16.0f, 6.0f, 38.0f},
      {"slow crossing, faster bus", 20.0f, 10.0f, 60.0f},
  };
  for (const Case& c : cases) {
    Roads roads;
    const int approach = roads.Lane({{0, 0, -80}, {0, 0, -24}}, 50.0f);
    const int junction = roads.Lane({{0, 0, -24}, {0, 0, 9}}, c.junctionKmh, 0);
    const int exit = roads.Lane({{0, 0, 9}, {0, 0, 400}}, 50.0f);
    roads.Link(approach, junction);
    roads.Link(junction, exit);
    auto& t = roads.Start();
    t.density = 0;
    t.viewDistance = 1000.0f;
    // Already under way when the car comes to the junction: its speed is read from its moves.
    const int lead = 25;
    engine::GameObject& bus = roads.Player({-(c.noseOut + t.playerHalfLength + c.playerSpeed * kStep * lead), 0, 0});
    for (int step = 0; step < lead; ++step) {
      bus.transform().Translate({c.playerSpeed * kStep, 0, 0});
      roads.Steps(1);
    }
    const int car = t.SpawnCar(approach, 55.0f, 0, 0.0f);
    ASSERT_GE(car, 0) << c.name;
    bool stoodInJunctionForPlayer = false;
    for (int step = 0; step < 30 * 50; ++step) {
      bus.transform().Translate({c.playerSpeed * kStep, 0, 0});
      roads.Steps(1);
      const auto& k = CarAt(t, car);
      if (k.lane == junction && k.speed < 0.3f && k.hold == TrafficSystem::Hold::Player)
        stoodInJunctionForPlayer = true;
    }
    EXPECT_FALSE(stoodInJunctionForPlayer) << c.name << ": it was let in and then stood in the player's way";
    EXPECT_EQ(CarAt(t, car).lane, exit) << c.name << ": it crossed once the player had passed";
  }
}
