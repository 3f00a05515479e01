// The racing half of the computer driver: its step when any racing part is on, what it sees ahead
// and the race line through bends. Passing is in ComputerDriverPassing.cpp, recovery in
// ComputerDriverRecovery.cpp.

#include <algorithm>
#include <cmath>
#include <cstring>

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
using driving_math::kBrakeDeadBand;
using driving_math::kBrakeGain;
using driving_math::kBrakeLag;
using driving_math::kCreepSpeed;
using driving_math::kKmhPerMs;
using driving_math::kPassApproach;
using driving_math::kRestSpeed;
using driving_math::kThrottleGain;
using driving_math::RightOf;
using driving_math::SignedTurn;

namespace {

constexpr float kFullCutTurn = 30.0f;         // degrees of bend ahead at which it cuts as far as the road allows
constexpr float kStraightOn = 0.9994f;        // cosine of the 2 degrees within which probe legs are merged
constexpr float kMinimumStraightTurn = 0.3f;  // degrees below which a waypoint is no bend at all

float Degrees(float radians) { return radians * 57.2957795f; }

}  // namespace

void ComputerDriver::RaceStep(VehicleController& v) {
  VehicleControls c;
  const std::vector<glm::vec3>& centre = Lane(laneOffset, laneCache_);
  const std::vector<glm::vec3>& path = passOffset != 0.0f ? Lane(laneOffset + passOffset, passCache_) : centre;
  if (!driving || path.empty() || stopped) {
    c.brake = 1.0f;
    c.handbrake = stopped;
    v.controls = c;
    return;
  }
  const float seconds = time().deltaTime();
  const engine::Transform& t = v.transform();
  const glm::vec3 position = t.position();
  const float speedKmh = v.speed;
  const Axles axles = AxlesOf(v);
  const glm::vec3 pivot = t.TransformPoint(axles.rear);
  AdvanceWaypoint(path, pivot);
  const float ahead = lookAhead + lookAheadPerSpeed * speedKmh / kKmhPerMs;
  const float reach = (speedKmh / kKmhPerMs) * (speedKmh / kKmhPerMs) / (2.0f * braking_) + obstacleGap + 20.0f;
  const Ahead seen = ProbeAhead(v, path, reach);
  obstacleDistance = seen.distance;
  glm::vec3 target = SteerTarget(path, pivot, ahead);
  // Right behind another racer it keeps its line: cutting inside it in the bend would be a pass.
  const bool following = seen.passable && seen.distance >= 0.0f && seen.distance < obstacleGap + kPassApproach;
  if (raceLine && !following) target = CutBend(path, target, ahead);
  c.steer = PursuitSteer(v, axles, target);

  // Never more than the vehicle can do: the targets, the bends, the end of an open path.
  float wanted = std::min(BendSpeed(path, pivot, ahead), v.maxspeed);
  if (raceLine) wanted = std::min(wanted, RaceLineSpeed(path, pivot, ahead, speedKmh));
  if (!Closed()) {
    const float remaining = RemainingDistance(path, position);
    if (remaining <= stopTolerance) {
      c.brake = 1.0f;
      if (speedKmh < kRestSpeed) stopped = true;
      v.controls = c;
      return;
    }
    const float stopping = std::sqrt(2.0f * braking_ * std::max(0.0f, remaining - stopTolerance));
    wanted = std::min(wanted, std::max(kCreepSpeed, stopping * kKmhPerMs));
  }

  bool hold = false;
  if (!overtake.empty()) {
    const float limit = Overtake(v, centre, seen, wanted, seconds);
    if (limit >= 0.0f) wanted = std::min(wanted, limit);
  }
  if (seen.distance >= 0.0f && !seen.passable) {
    // Something it yields to: slowed for in time and stopped short of, as on the road.
    const float room = seen.distance - obstacleGap;
    if (room <= 0.0f)
      hold = true;
    else
      wanted = std::min(wanted, std::sqrt(2.0f * braking_ * room) * kKmhPerMs);
  }
  if (recover && Recover(v, path, target, hold ? 0.0f : wanted, c, seconds)) {
    v.controls = c;
    return;
  }
  if (hold) {
    c.brake = 1.0f;
    v.controls = c;
    return;
  }
  const float error = wanted - speedKmh;
  c.throttle = std::clamp(error * kThrottleGain, 0.0f, 1.0f);
  if (error < -kBrakeDeadBand) c.brake = std::clamp(-(error + kBrakeDeadBand) * kBrakeGain, 0.0f, 1.0f);
  if (v.currentGear < 0) c.gear = GearRequest::Drive;
  v.controls = c;
}

const std::vector<glm::vec3>& ComputerDriver::Lane(float offset, LaneCache& cache) {
  // A long circuit's lane costs more to work out than the rest of the step: it is kept while the
  // waypoints, the stop and the offset stay as they were (marker objects are read every step).
  const bool fixed = waypointObjects.empty() && !hasStopPoint;
  const auto same = [this, &cache] {
    return cache.source.size() == waypoints.size() &&
           (waypoints.empty() ||
            std::memcmp(cache.source.data(), waypoints.data(), waypoints.size() * sizeof(glm::vec3)) == 0);
  };
  if (fixed && cache.valid && cache.offset == offset && cache.closed == Closed() && same()) return cache.lane;
  cache.source = fixed ? waypoints : std::vector<glm::vec3>{};
  cache.lane = Offset(CentreLine(), offset);
  cache.offset = offset;
  cache.closed = Closed();
  cache.valid = fixed;
  return cache.lane;
}

ComputerDriver::Ahead ComputerDriver::ProbeAhead(const VehicleController& v, const std::vector<glm::vec3>& path,
                                                 float reach) const {
  Ahead found;
  if (yieldTo.empty() && overtake.empty()) return found;
  const auto tagged = [](const engine::GameObject* o, const std::vector<std::string>& tags) {
    if (o == nullptr) return false;
    for (const std::string& tag : tags)
      if (o->CompareTag(tag)) return true;
    return false;
  };
  const engine::Transform& t = v.transform();
  const glm::vec3 lift(0.0f, probeHeight, 0.0f);
  glm::vec3 from = t.TransformPoint(glm::vec3(0.0f, probeHeight, frontDistance + 0.3f));
  // As ObstacleAhead: along the path leg by leg, a ray down the middle and one along each side.
  float travelled = 0.0f;
  const int n = static_cast<int>(path.size());
  int index = currentWaypoint;
  for (int leg = 0; leg < 6 && travelled < reach; ++leg) {
    glm::vec3 to;
    if (leg == 0) {
      to = t.TransformPoint(glm::vec3(0.0f, probeHeight, frontDistance + 0.3f + std::min(reach, 12.0f)));
    } else {
      if (index >= n) break;
      to = path[static_cast<size_t>(index)] + lift;
      to.y = from.y;
      index = Closed() ? Wrap(index + 1, n) : index + 1;
      // Waypoints that carry on nearly straight make one long leg: a dense circuit would
      // otherwise spend its few legs (and most of its rays) on the first tens of metres.
      const glm::vec3 first = Flat(to - from);
      const float firstLength = glm::length(first);
      for (int merged = 0; firstLength > 1e-3f && merged < n && index < n; ++merged) {
        const glm::vec3 next = path[static_cast<size_t>(index)] + lift;
        const glm::vec3 onward = Flat(next - to);
        const float onwardLength = glm::length(onward);
        if (onwardLength < 1e-3f || glm::dot(onward, first) < kStraightOn * onwardLength * firstLength) break;
        if (travelled + glm::length(Flat(next - from)) > reach) break;
        to = glm::vec3(next.x, from.y, next.z);
        index = Closed() ? Wrap(index + 1, n) : index + 1;
      }
    }
    const glm::vec3 leg3 = to - from;
    const float length = std::min(glm::length(leg3), reach - travelled);
    if (length < 0.5f) {
      from = to;
      continue;
    }
    const glm::vec3 direction = leg3 / glm::length(leg3);
    // The side rays just outside its width: a racer overlapping its line by a hand's breadth counts.
    const glm::vec3 side = RightOf(direction) * (0.5f * vehicleWidth + 0.2f);
    for (const glm::vec3& offset : {glm::vec3(0.0f), side, -side}) {
      engine::RaycastHit hit;
      if (!engine().physics().Raycast(from + offset, direction, length, hit)) continue;
      const engine::GameObject* object = hit.collider ? &hit.collider->gameObject() : nullptr;
      const engine::GameObject* body = hit.rigidbody ? &hit.rigidbody->gameObject() : nullptr;
      // A leg that doubles back past the front bumper (waypoints closer than the first ray is
      // long) meets the racer's own body, which carries a racer's tag too.
      if (body == &v.gameObject() || object == &v.gameObject()) continue;
      const bool passable = tagged(object, overtake) || tagged(body, overtake);
      if (!passable && !tagged(object, yieldTo) && !tagged(body, yieldTo)) continue;
      const float distance = travelled + hit.distance;
      if (found.distance < 0.0f || distance < found.distance) {
        found.distance = distance;
        found.object = body ? body : object;
        found.passable = passable;
      }
    }
    if (found.distance >= 0.0f) return found;
    travelled += length;
    from = from + direction * length;
  }
  return found;
}

float ComputerDriver::TurnAhead(const std::vector<glm::vec3>& path, const glm::vec3& position, const glm::vec3& heading,
                                float metres) const {
  const int n = static_cast<int>(path.size());
  if (n < 2) return 0.0f;
  int index = currentWaypoint;
  // From the way it is heading: what is left of a bend it is leaving counts (the way from where
  // it is to the waypoint would count its own offset from the line as a turn instead).
  glm::vec3 in = Flat(heading);
  float distance = glm::length(Flat(path[static_cast<size_t>(index)] - position));
  float turned = 0.0f;
  for (int guard = 0; guard < n && distance < metres; ++guard) {
    if (!Closed() && index >= n - 1) break;
    const int next = Wrap(index + 1, n);
    const glm::vec3 out = Flat(path[static_cast<size_t>(next)] - path[static_cast<size_t>(index)]);
    if (glm::length(in) > 1e-3f && glm::length(out) > 1e-3f) turned += std::fabs(SignedTurn(in, out));
    distance += glm::length(out);
    in = out;
    index = next;
  }
  return Degrees(turned);
}

float ComputerDriver::RaceLineSpeed(const std::vector<glm::vec3>& path, const glm::vec3& position, float ahead,
                                    float speedKmh) const {
  const int n = static_cast<int>(path.size());
  if (n < 3) return speedGoal_;
  // Far enough ahead to brake from the top speed it aims for down to a walk.
  const float top = speedGoal_ / kKmhPerMs;
  const float horizon = top * top / (2.0f * braking_) + ahead + 20.0f;
  float allowed = speedGoal_;
  int index = currentWaypoint;
  const float toNext = glm::length(Flat(path[static_cast<size_t>(index)] - position));
  float distance = toNext;
  // The bend it is in holds the speed down too.
  if (Closed() || index > 0) {
    index = Wrap(index - 1, n);
    distance = 0.0f;
  }
  // The brakes take hold after the plan asks for them: each bend is braked for as if it were
  // that much nearer.
  const float lag = kBrakeLag * speedKmh / kKmhPerMs;
  for (int guard = 0; guard < n && distance < horizon; ++guard) {
    if (!Closed() && (index == 0 || index >= n - 1)) {
      if (index >= n - 1) break;
      distance += glm::length(Flat(path[1] - path[0]));
      index = 1;
      continue;
    }
    const glm::vec3& corner = path[static_cast<size_t>(index)];
    const glm::vec3 in = Flat(corner - path[static_cast<size_t>(Wrap(index - 1, n))]);
    const glm::vec3 out = Flat(path[static_cast<size_t>(Wrap(index + 1, n))] - corner);
    const float inLength = glm::length(in), outLength = glm::length(out);
    if (inLength > 1e-3f && outLength > 1e-3f) {
      const float turn = std::fabs(SignedTurn(in, out));
      if (Degrees(turn) > kMinimumStraightTurn) {
        // The bend's own radius (the waypoints' spacing over the angle they turn), or the tighter
        // arc the steering point ahead draws through a sharp corner, whichever is smaller.
        const float radius = 0.5f * (inLength + outLength) / turn;
        const float onRadius = std::sqrt(grip_ * radius);
        const float s2 = 2.0f * std::sin(0.5f * turn);
        const float b = grip_ * lookAheadPerSpeed / s2;
        const float c = grip_ * lookAhead / s2;
        const float onArc = 0.5f * (b + std::sqrt(b * b + 4.0f * c));
        const float bend = std::max(minimumBendSpeed / kKmhPerMs, std::min(onRadius, onArc));
        // Braking from here at the planned rate reaches the bend's speed at the bend.
        const float room = std::max(0.0f, distance - lag);
        allowed = std::min(allowed, std::sqrt(bend * bend + 2.0f * braking_ * room) * kKmhPerMs);
      }
    }
    // From the bend it is in to the waypoint it heads for is only as far as that waypoint is.
    distance = distance == 0.0f && index != currentWaypoint ? toNext : distance + outLength;
    index = Wrap(index + 1, n);
  }
  return std::max(allowed, std::min(speedGoal_, minimumBendSpeed));
}

glm::vec3 ComputerDriver::CutBend(const std::vector<glm::vec3>& path, const glm::vec3& target, float ahead) const {
  const int n = static_cast<int>(path.size());
  if (roadHalfWidth <= 0.0f || n < 3) return target;
  // Which way, and how much, the path turns between here and a little past the steering point.
  float turned = 0.0f;
  int index = currentWaypoint;
  float distance = 0.0f;
  for (int guard = 0; guard < n && distance < 2.0f * ahead; ++guard) {
    if (!Closed() && (index == 0 || index >= n - 1)) break;
    const glm::vec3& corner = path[static_cast<size_t>(index)];
    const glm::vec3 in = Flat(corner - path[static_cast<size_t>(Wrap(index - 1, n))]);
    const glm::vec3 out = Flat(path[static_cast<size_t>(Wrap(index + 1, n))] - corner);
    if (glm::length(in) > 1e-3f && glm::length(out) > 1e-3f) turned += SignedTurn(in, out);
    distance += glm::length(out);
    index = Wrap(index + 1, n);
  }
  // Toward the inside, as far as the road leaves room; a driver given a lane on one side keeps to
  // that side of the centre line, where the one beside it may be.
  const float lateral = laneOffset + passOffset;
  const float edge = roadHalfWidth - edgeClearance - 0.5f * vehicleWidth;
  const float middle = 0.5f * vehicleWidth + edgeClearance;
  const float low = laneOffset > 0.0f ? middle : -edge;
  const float high = laneOffset < 0.0f ? -middle : edge;
  const float room = turned > 0.0f ? high - lateral : lateral - low;
  const float share = std::min(1.0f, std::fabs(Degrees(turned)) / kFullCutTurn);
  if (room <= 0.0f || share <= 0.0f) return target;
  const int leg = Wrap(currentWaypoint - 1, n);
  const glm::vec3 way = path[static_cast<size_t>(currentWaypoint)] - path[static_cast<size_t>(leg)];
  return target + RightOf(way) * (turned > 0.0f ? 1.0f : -1.0f) * room * share;
}

}  // namespace vehicle
