/*
 * Lays out a closed race track and fills it with ground, buses and computer drivers. Stadium makes
 * the ring of centre points that the rest works from: AddGround sizes a slab to it, PointAt and
 * WaypointAfter turn a distance along it into a place or a waypoint index, and AddRacer hands the
 * points to a driver. AddBus returns the controller that AddRacer takes.
 */
#include "support/RaceCircuit.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/VehicleWheel.h"

namespace race_circuit {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kTrack = 1.055f;
constexpr float kMountHeight = 0.62f;

}  // namespace

Circuit Stadium(float straight, float radius, float spacing, float halfWidth) {
  Circuit c;
  c.halfWidth = halfWidth;
  // Rounds to whole legs, so the spacing is only approximate: a 100 m straight at 30 m spacing
  // gets 3 legs of 33.3 m. The minimums keep a short straight or a tight bend from losing its
  // points.
  const int alongStraight = std::max(1, static_cast<int>(std::round(straight / spacing)));
  const int alongBend = std::max(2, static_cast<int>(std::round(kPi * radius / spacing)));
  // Up the first straight at x = 0, round to the second at x = 2r coming back down, and round again.
  for (int i = 0; i < alongStraight; ++i) c.centre.emplace_back(0.0f, 0.0f, straight * i / alongStraight);
  // Each part stops one point short of its end, because the next part starts there; a repeated
  // point would make a leg of zero length. Here a = 0 gives (0, straight) and a quarter turn gives
  // (radius, straight + radius).
  for (int i = 0; i < alongBend; ++i) {
    const float a = kPi * i / alongBend;
    c.centre.emplace_back(radius - radius * std::cos(a), 0.0f, straight + radius * std::sin(a));
  }
  for (int i = 0; i < alongStraight; ++i)
    c.centre.emplace_back(2.0f * radius, 0.0f, straight - straight * i / alongStraight);
  for (int i = 0; i < alongBend; ++i) {
    const float a = kPi * i / alongBend;
    c.centre.emplace_back(radius + radius * std::cos(a), 0.0f, -radius * std::sin(a));
  }
  // The remainder joins the last point back to the first. Summing straight legs, not true arcs,
  // keeps the length equal to what PointAt and WaypointAfter walk.
  for (size_t i = 0; i < c.centre.size(); ++i)
    c.length += glm::length(c.centre[(i + 1) % c.centre.size()] - c.centre[i]);
  return c;
}

void AddGround(engine::World& world, const Circuit& circuit) {
  glm::vec3 low(1e9f), high(-1e9f);
  for (const glm::vec3& p : circuit.centre) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  // The slab reaches 60 m past the road's edge on every side, so a bus that runs wide still has
  // ground under it.
  const float margin = circuit.halfWidth + 60.0f;
  engine::GameObject& slab = world.CreateObject("Ground");
  slab.transform().SetPosition(glm::vec3(0.5f * (low.x + high.x), -0.5f, 0.5f * (low.z + high.z)));
  slab.AddComponent<engine::BoxCollider>().size =
      glm::vec3(high.x - low.x + 2.0f * margin, 1.0f, high.z - low.z + 2.0f * margin);
}

vehicle::VehicleController& AddBus(engine::World& world, const std::string& name, const glm::vec3& at,
                                   float yawDegrees) {
  engine::GameObject& bus = world.CreateObject(name);
  // Starts 5 cm up and no frames are run here, so the bus settles only once the caller runs the
  // engine.
  bus.transform().SetPosition(at + glm::vec3(0.0f, 0.05f, 0.0f));
  // A positive yaw turns the bus from +Z toward +X, so 90 faces it along +X.
  bus.transform().SetRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
  auto& box = bus.AddComponent<engine::BoxCollider>();
  box.size = glm::vec3(2.55f, 2.8f, 12.0f);
  box.center = glm::vec3(0, 1.75f, 0);
  bus.AddComponent<engine::Rigidbody>().mass = 13000.0f;
  auto& controller = bus.AddComponent<vehicle::VehicleController>();
  controller.engineRunning = true;
  const struct {
    const char* name;
    glm::vec3 at;
    bool front;
  } mounts[] = {{"WheelFrontLeft", {-kTrack, kMountHeight, 3.3f}, true},
                {"WheelFrontRight", {kTrack, kMountHeight, 3.3f}, true},
                {"WheelRearLeft", {-kTrack, kMountHeight, -2.6f}, false},
                {"WheelRearRight", {kTrack, kMountHeight, -2.6f}, false}};
  for (const auto& m : mounts) {
    engine::GameObject& w = world.CreateObject(m.name, &bus.transform());
    w.transform().SetLocalPosition(m.at);
    auto& wheel = w.AddComponent<vehicle::VehicleWheel>();
    wheel.steer = m.front;
    wheel.powered = !m.front;
    wheel.handbrake = !m.front;
  }
  return controller;
}

glm::vec3 PointAt(const Circuit& circuit, float metres, glm::vec3* way) {
  const size_t n = circuit.centre.size();
  // Wraps any distance into one lap, negative ones too: on a 100 m lap, -30 becomes 70 and 130
  // becomes 30.
  float left = std::fmod(std::fmod(metres, circuit.length) + circuit.length, circuit.length);
  for (size_t i = 0; i < n; ++i) {
    const glm::vec3& a = circuit.centre[i];
    const glm::vec3& b = circuit.centre[(i + 1) % n];
    const float leg = glm::length(b - a);
    // The last leg takes whatever is left, since rounding in the subtractions can leave slightly
    // more than its length; the min below then stops at its end.
    if (left <= leg || i + 1 == n) {
      if (way) *way = glm::normalize(b - a);
      return a + (b - a) * std::min(1.0f, left / leg);
    }
    left -= leg;
  }
  return circuit.centre.front();
}

int WaypointAfter(const Circuit& circuit, float metres) {
  const size_t n = circuit.centre.size();
  float left = std::fmod(std::fmod(metres, circuit.length) + circuit.length, circuit.length);
  for (size_t i = 0; i < n; ++i) {
    const float leg = glm::length(circuit.centre[(i + 1) % n] - circuit.centre[i]);
    // Strictly less, so a distance exactly on a waypoint gives the one after it: with 10 m legs,
    // 10 m gives 2, not 1.
    if (left < leg) return static_cast<int>((i + 1) % n);
    left -= leg;
  }
  // Reached when rounding carries the distance past the last leg, which ends at point 0.
  return 0;
}

// Pass the circuit the bus stands on: the driver takes both its waypoints and its road width from
// it.
vehicle::ComputerDriver& AddRacer(vehicle::VehicleController& bus, const Circuit& circuit, float targetSpeed,
                                  float laneOffset, std::vector<std::string> overtake) {
  auto& driver = bus.gameObject().AddComponent<vehicle::ComputerDriver>();
  driver.SetWaypoints(circuit.centre);
  driver.loop = true;
  driver.targetSpeed = targetSpeed;
  driver.laneOffset = laneOffset;
  driver.lateralGrip = 4.0f;
  driver.comfortableBraking = 3.5f;
  driver.overtake = std::move(overtake);
  driver.roadHalfWidth = circuit.halfWidth;
  driver.raceLine = true;
  driver.recover = true;
  return driver;
}

}  // namespace race_circuit
