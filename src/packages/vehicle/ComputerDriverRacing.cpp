// The racing half of the computer driver: its step when any racing part is on, what it sees ahead,
// passing, and the race line through bends. Recovery is in ComputerDriverRecovery.cpp.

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
using driving_math::kCreepSpeed;
using driving_math::kKmhPerMs;
using driving_math::kRestSpeed;
using driving_math::kThrottleGain;
using driving_math::RightOf;
using driving_math::SignedTurn;

namespace {

constexpr float kPassApproach = 40.0f;        // metres beyond its keeping gap it starts to pass from
constexpr float kPassMargin = 3.0f;           // km/h slower than it wants to go a vehicle must be to be passed
constexpr float kStraightTurn = 8.0f;         // degrees the path may turn over a passing straight
constexpr float kSideSpeed = 2.0f;            // m/s it moves sideways out and back in
constexpr float kPassGiveUp = 25.0f;          // seconds after which an unfinished pass is given up
constexpr float kCloseInRate = 1.5f;          // km/h slower per metre it is inside its keeping gap
constexpr float kFullCutTurn = 30.0f;         // degrees of bend ahead at which it cuts as far as the road allows
constexpr float kStraightOn = 0.9994f;        // cosine of the 2 degrees within which probe legs are merged
constexpr float kLeaderMemory = 3.0f;         // seconds it follows one the rays lost sight of
constexpr float kBrakeLag = 0.6f;             // seconds from asking for the brakes to their full hold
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

bool ComputerDriver::LineClear(const VehicleController& v, const std::vector<glm::vec3>& centre, float offset,
                               float behind, float before) const {
  const int n = static_cast<int>(centre.size());
  const glm::vec3 position = v.transform().position();
  const glm::vec3 way = n >= 2 ? Flat(centre[static_cast<size_t>(currentWaypoint)] -
                                      centre[static_cast<size_t>(Wrap(currentWaypoint - 1, n))])
                               : Flat(v.transform().forward());
  if (glm::length(way) < 1e-3f) return false;
  const glm::vec3 along = glm::normalize(way);
  const glm::vec3 right = RightOf(along);
  // Beside where it is now, from well behind it to past what it is passing, a ray down the middle
  // and each side of the width it would take: anything at all there (another racer, a barrier)
  // closes the line.
  const glm::vec3 base = position + right * (offset - passOffset) + glm::vec3(0.0f, probeHeight, 0.0f);
  const float half = 0.5f * vehicleWidth - 0.2f;
  for (const float side : {-half, 0.0f, half}) {
    const glm::vec3 from = base + right * side;
    engine::RaycastHit hit;
    // A ray through its own body would find only that: it looks behind and ahead of itself instead.
    if (std::fabs(offset - passOffset + side) < 0.5f * vehicleWidth + 0.3f) {
      const float rear = rearDistance + 0.5f, front = frontDistance + 0.5f;
      if (behind > rear && engine().physics().Raycast(from - along * behind, along, behind - rear, hit)) return false;
      if (before > front && engine().physics().Raycast(from + along * front, along, before - front, hit)) return false;
    } else if (engine().physics().Raycast(from - along * behind, along, behind + before, hit)) {
      return false;
    }
  }
  return true;
}

float ComputerDriver::Overtake(const VehicleController& v, const std::vector<glm::vec3>& centre, const Ahead& seen,
                               float wanted, float seconds) {
  const glm::vec3 position = v.transform().position();
  const glm::vec3 heading = Flat(v.transform().forward());
  const glm::vec3 forward = glm::length(heading) > 1e-3f ? glm::normalize(heading) : glm::vec3(0, 0, 1);
  const auto speedOf = [&forward](const engine::GameObject& o) {
    const auto* body = o.GetComponent<engine::Rigidbody>();
    return body ? std::max(0.0f, glm::dot(body->velocity(), forward)) * kKmhPerMs : 0.0f;
  };
  float limit = -1.0f;
  const auto follow = [&](const engine::GameObject& leader, float distance) {
    // Behind it: no faster than it goes plus what closes the gap and still stops in the room left
    // (less what it closes while the brakes take hold).
    const float speed = speedOf(leader);
    const float room = distance - obstacleGap - std::max(0.0f, v.speed - speed) / kKmhPerMs * kBrakeLag;
    limit = room > 0.0f ? speed + std::sqrt(2.0f * braking_ * room) * kKmhPerMs
                        : std::max(0.0f, speed + room * kCloseInRate);
  };
  const bool seesPassed = passing && seen.object != nullptr && seen.object == passed_.Get();
  if (seen.passable && seen.distance >= 0.0f && seen.object != nullptr &&
      !(seesPassed && seen.distance > obstacleGap)) {
    follow(*seen.object, seen.distance);
    leader_.Reset(const_cast<engine::GameObject*>(seen.object));
    leaderClock_ = kLeaderMemory;
  } else if (const engine::GameObject* leader = leader_.Get(); leader != nullptr && leaderClock_ > 0.0f) {
    // The rays lose the one ahead in a bend now and then: it is followed where it was seen going.
    leaderClock_ -= seconds;
    // Straight across a bend, bumper to bumper: never more than the way round.
    const glm::vec3 to = Flat(leader->transform().position() - position);
    const float gap = glm::length(to) - frontDistance - rearDistance;
    if (glm::dot(to, forward) > 0.0f && !(passing && leader == passed_.Get())) follow(*leader, gap);
  }

  const float edge = roadHalfWidth - edgeClearance - 0.5f * vehicleWidth;
  const float busLength = frontDistance + rearDistance;
  if (!passing) {
    const bool close =
        seen.passable && seen.object != nullptr && seen.distance >= 0.0f && seen.distance < obstacleGap + kPassApproach;
    if (close && edge > 0.0f && speedOf(*seen.object) < wanted - kPassMargin &&
        TurnAhead(centre, position, forward, passingStraight) < kStraightTurn) {
      // Out to whichever side has the room: beside it by its width and an air gap, on the road.
      // Where it is across the road, measured square to the road (the heading swings at a bend's
      // end): from its lane's line on the leg there.
      const int n = static_cast<int>(centre.size());
      const glm::vec3& legStart = centre[static_cast<size_t>(Wrap(currentWaypoint - 1, n))];
      const glm::vec3 legRight = RightOf(centre[static_cast<size_t>(currentWaypoint)] - legStart);
      const float across = laneOffset + glm::dot(Flat(seen.object->transform().position() - legStart), legRight);
      const float need = vehicleWidth + sideGap;
      const float sides[2] = {across >= 0.0f ? -1.0f : 1.0f, across >= 0.0f ? 1.0f : -1.0f};
      for (const float side : sides) {
        const float lateral = std::clamp(across + side * need, -edge, edge);
        if (std::fabs(lateral - across) < need - 0.05f) continue;
        const float offset = lateral - laneOffset;
        if (!LineClear(v, centre, offset, rearDistance + passingGap, seen.distance + frontDistance + busLength + 20.0f))
          continue;
        passing = true;
        passTarget_ = offset;
        passClock_ = 0.0f;
        passed_.Reset(const_cast<engine::GameObject*>(seen.object));
        break;
      }
    }
  } else {
    passClock_ += seconds;
    const engine::GameObject* other = passed_.Get();
    if (passTarget_ != 0.0f) {
      bool back = other == nullptr;
      if (other != nullptr) {
        const float along = glm::dot(Flat(other->transform().position() - position), forward);
        if (along < -(busLength + passingGap)) {
          // Past it by the gap: back into its lane once that is clear too.
          if (LineClear(v, centre, 0.0f, rearDistance + passingGap, frontDistance + 10.0f)) {
            back = true;
            ++passes;
          }
        } else if (along > busLength &&
                   (passClock_ > kPassGiveUp || TurnAhead(centre, position, forward, 40.0f) > kStraightTurn)) {
          // Not gaining before the next bend: it drops back in behind.
          back = true;
        }
      }
      if (back) passTarget_ = 0.0f;
    } else if (std::fabs(passOffset) < 0.05f) {
      passing = false;
      passOffset = 0.0f;
      passed_.Reset();
    }
  }
  const float step = kSideSpeed * seconds;
  passOffset += std::clamp(passTarget_ - passOffset, -step, step);
  return limit;
}

}  // namespace vehicle
