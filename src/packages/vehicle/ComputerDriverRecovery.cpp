// How a racing computer driver gets going again: it backs out of a spin, a wall, a stop or the
// verge with counter-steer, and only when that cannot work (turned over, far from its path, or
// backing out again and again without getting anywhere) is it put back on its path.

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/ComputerDriver.h"
#include "packages/vehicle/DrivingMath.h"
#include "packages/vehicle/VehicleController.h"

namespace vehicle {

using driving_math::Flat;

namespace {

constexpr float kStuckSpeed = 3.0f;         // km/h below which, meaning to drive, it is getting nowhere
constexpr float kMeansToDrive = 8.0f;       // km/h it must want for standing still to count as stuck
constexpr float kSpinAngle = 100.0f;        // degrees off the way to its steering point that are a spin
constexpr float kOffRoadAngle = 50.0f;      // degrees off the way that, off the road, it backs out of
constexpr float kSlowEnough = 20.0f;        // km/h below which it backs out (faster, it brakes first)
constexpr float kAlignedAngle = 35.0f;      // degrees off the way at which a back-out may end early
constexpr float kReverseTime = 4.0f;        // seconds of backing out at most
constexpr float kReverseDistance = 10.0f;   // metres of backing out at most
constexpr float kReverseThrottle = 0.6f;    // throttle in reverse
constexpr float kDriveOnTime = 2.0f;        // seconds it drives on before it may back out again
constexpr float kOverTime = 2.0f;           // seconds on its side or roof before it is put back
constexpr float kUprightY = 0.35f;          // the body's up below this height is turned over
constexpr float kGoingAgainSpeed = 15.0f;   // km/h at which it counts as going again
constexpr int kTriesBeforeReset = 6;        // back-outs in a row without going again before a reset
constexpr float kResetBehind = 10.0f;       // metres behind the point it reached it is put back
constexpr float kResetStep = 15.0f;         // metres further back while the spot is taken
constexpr int kResetTries = 4;              // spots it tries before it takes the last one
constexpr float kResetClear = 4.5f;         // metres ahead and behind the spot's middle it checks
constexpr float kResetProbeHeight = 1.75f;  // metres above the ground the checks run
constexpr float kResetProbeRadius = 1.3f;   // metres
constexpr float kResetLift = 0.3f;          // metres above the ground it is put back at

// Distance in the ground plane from `p` to the leg a-b, and the share along it of the nearest point.
float ToLeg(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p, float& share) {
  const glm::vec3 ab = Flat(b - a);
  const float length2 = glm::dot(ab, ab);
  share = length2 > 1e-6f ? std::clamp(glm::dot(Flat(p - a), ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(Flat(p - (a + (b - a) * share)));
}

}  // namespace

bool ComputerDriver::Recover(VehicleController& v, const std::vector<glm::vec3>& path, const glm::vec3& target,
                             float wanted, VehicleControls& c, float seconds) {
  const engine::Transform& t = v.transform();
  const glm::vec3 position = t.position();
  const int n = static_cast<int>(path.size());
  if (n == 0) return false;

  // Turned over: nothing it can drive out of.
  overClock_ = t.up().y < kUprightY ? overClock_ + seconds : 0.0f;
  // Lost: far from the legs around the waypoint it is heading for.
  float off = std::numeric_limits<float>::max();
  for (int k = -2; k <= 1; ++k) {
    const int a = Closed() ? Wrap(currentWaypoint + k - 1, n) : std::clamp(currentWaypoint + k - 1, 0, n - 1);
    const int b = Closed() ? Wrap(currentWaypoint + k, n) : std::clamp(currentWaypoint + k, 0, n - 1);
    float share = 0.0f;
    off = std::min(off, ToLeg(path[static_cast<size_t>(a)], path[static_cast<size_t>(b)], position, share));
  }
  if (overClock_ > kOverTime || off > lostDistance) {
    ResetOntoPath(v, path);
    c.brake = 1.0f;
    return true;
  }

  const glm::vec3 aim = t.InverseTransformPoint(target);
  const float heading = glm::degrees(std::atan2(aim.x, aim.z));  // off the way it should go, right positive
  const float speedKmh = v.speed;
  if (reversing) {
    reverseClock_ += seconds;
    const float moved = glm::length(Flat(position - reverseFrom_));
    const bool aligned = reverseClock_ > 0.8f && std::fabs(heading) < kAlignedAngle;
    if (reverseClock_ > kReverseTime || moved > kReverseDistance || aligned) {
      reversing = false;
      retryClock_ = kDriveOnTime;
      c.brake = 1.0f;
      c.gear = GearRequest::Drive;
      return true;
    }
    // Backing with the wheels turned away from where it must go swings the nose toward it.
    c.steer = reverseSteer_;
    if (v.currentGear >= 0) {
      c.gear = GearRequest::Reverse;
      c.brake = v.forwardSpeed > 0.5f ? 1.0f : 0.0f;
    } else {
      c.throttle = kReverseThrottle;
    }
    return true;
  }

  retryClock_ = std::max(0.0f, retryClock_ - seconds);
  stuckClock_ = wanted > kMeansToDrive && speedKmh < kStuckSpeed ? stuckClock_ + seconds : 0.0f;
  if (speedKmh > kGoingAgainSpeed || (std::fabs(heading) < kAlignedAngle && speedKmh > kStuckSpeed)) tries_ = 0;
  const bool spun = std::fabs(heading) > kSpinAngle;
  const bool offRoad = roadHalfWidth > 0.0f && off > roadHalfWidth + 1.0f && std::fabs(heading) > kOffRoadAngle;
  if (retryClock_ > 0.0f || !(stuckClock_ > stuckTime || spun || offRoad)) return false;
  if (speedKmh > kSlowEnough) {
    // Still going fast the wrong way: it brakes before it backs out.
    c.brake = 1.0f;
    return true;
  }
  if (++tries_ > kTriesBeforeReset) {
    ResetOntoPath(v, path);
    c.brake = 1.0f;
    return true;
  }
  reversing = true;
  reverseClock_ = 0.0f;
  reverseFrom_ = position;
  reverseSteer_ = heading > 0.0f ? -1.0f : 1.0f;
  stuckClock_ = 0.0f;
  ++recoveries;
  c.brake = 1.0f;
  return true;
}

void ComputerDriver::ResetOntoPath(VehicleController& v, const std::vector<glm::vec3>& path) {
  const int n = static_cast<int>(path.size());
  engine::Transform& t = v.transform();
  // The point of the leg it was on nearest to it, then back along the path.
  int to = currentWaypoint;
  int from = Closed() ? Wrap(to - 1, n) : std::max(0, to - 1);
  float share = 0.0f;
  ToLeg(path[static_cast<size_t>(from)], path[static_cast<size_t>(to)], t.position(), share);
  glm::vec3 at =
      path[static_cast<size_t>(from)] + (path[static_cast<size_t>(to)] - path[static_cast<size_t>(from)]) * share;
  const auto backUp = [&](float back) {
    for (int guard = 0; guard < n && from != to; ++guard) {
      const float leg = glm::length(Flat(at - path[static_cast<size_t>(from)]));
      if (leg >= back) {
        at += glm::normalize(path[static_cast<size_t>(from)] - at) * back;
        return;
      }
      back -= leg;
      at = path[static_cast<size_t>(from)];
      if (!Closed() && from == 0) return;
      to = from;
      from = Wrap(from - 1, n);
    }
  };
  const auto way = [&] {
    glm::vec3 w = Flat(path[static_cast<size_t>(to)] - path[static_cast<size_t>(from)]);
    if (glm::length(w) < 1e-3f) w = Flat(t.forward());
    return glm::length(w) < 1e-3f ? glm::vec3(0, 0, 1) : glm::normalize(w);
  };
  const auto ground = [&] {
    engine::RaycastHit hit;
    if (engine().physics().Raycast(at + glm::vec3(0.0f, 30.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f), 80.0f, hit))
      at.y = hit.point.y;
  };
  // Not onto another racer (or anything else standing there): further back until the spot is free.
  const auto taken = [&] {
    // Its length, and room ahead of its front to get going.
    for (const float along : {-kResetClear, 0.0f, kResetClear, 2.0f * kResetClear})
      for (engine::Collider* other :
           engine().physics().OverlapSphere(at + way() * along + glm::vec3(0.0f, kResetProbeHeight, 0.0f),
                                            kResetProbeRadius, engine::kAllLayers, false))
        if (other != nullptr && !other->gameObject().transform().IsChildOf(t)) return true;
    return false;
  };
  // The spot is checked at the path's height (a ray down would find the roof of a bus there).
  backUp(kResetBehind);
  for (int tries = 0; tries < kResetTries && taken(); ++tries) backUp(kResetStep);
  ground();
  t.SetPosition(at + glm::vec3(0.0f, kResetLift, 0.0f));
  const glm::vec3 facing = way();
  t.SetRotation(glm::angleAxis(std::atan2(facing.x, facing.z), glm::vec3(0.0f, 1.0f, 0.0f)));
  if (engine::Rigidbody* body = v.body()) {
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
  }
  currentWaypoint = to;
  ++resets;
  reversing = false;
  stuckClock_ = reverseClock_ = overClock_ = 0.0f;
  retryClock_ = kDriveOnTime;
  tries_ = 0;
  passing = false;
  passOffset = passTarget_ = 0.0f;
  passed_.Reset();
}

}  // namespace vehicle
