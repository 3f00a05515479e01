/*
 * Drives a vehicle along a line of points by writing its controls once per physics step.
 * FixedUpdate scales the limits by skill, then either hands over to RaceStep or builds the path,
 * moves currentWaypoint on, steers at a point some way ahead and picks the lowest of several
 * speeds: the goal, what the bends allow, what still lets it halt at an open path's end, and what
 * an obstacle leaves. The helpers share currentWaypoint, so AdvanceWaypoint has to run before
 * those that read it. Once stopped is set, the vehicle is held on the brakes until something
 * clears it.
 */
#include "packages/vehicle/ComputerDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/DrivingMath.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleWheel.h"

namespace vehicle {

using driving_math::Flat;
using driving_math::kBrakeDeadBand;
using driving_math::kBrakeGain;
using driving_math::kCreepSpeed;
using driving_math::kKmhPerMs;
using driving_math::kRestSpeed;
using driving_math::kThrottleGain;
using driving_math::RightOf;

// Averages the wheel mounts in the vehicle's own space, steered wheels as the front axle and the
// others as the rear. With no unsteered wheel the rear axle falls on the vehicle's origin; with no
// steered one the front is taken 5 m ahead of the rear. The wheelbase is kept at 1 m or more.
ComputerDriver::Axles ComputerDriver::AxlesOf(const VehicleController& v) {
  // The vehicle turns about its rear axle: the path is followed from there.
  glm::vec3 rear(0.0f), front(0.0f);
  int rears = 0, fronts = 0;
  for (const auto& w : v.wheels) {
    if (!w || !w->hasMount()) continue;
    (w->steer ? front : rear) += w->mountPosition();
    (w->steer ? fronts : rears) += 1;
  }
  Axles axles;
  axles.rear = rears > 0 ? rear / static_cast<float>(rears) : glm::vec3(0.0f);
  const glm::vec3 steered = fronts > 0 ? front / static_cast<float>(fronts) : axles.rear + glm::vec3(0, 0, 5);
  axles.wheelbase = std::max(1.0f, std::fabs(steered.z - axles.rear.z));
  return axles;
}

// Returns steering from -1 to 1 as a share of SteerLimit. Example: a target 5 m to the side and
// 8.66 m ahead of the rear axle is 10 m off at 30 degrees; a 2.5 m wheelbase gives atan(2.5 * 2 *
// 0.5 / 10), about 14 degrees, which is 0.4 of a 35 degree limit.
float ComputerDriver::PursuitSteer(const VehicleController& v, const Axles& axles, const glm::vec3& target) {
  // Pure pursuit: the arc from the rear axle through the target, turned into the front wheels'
  // angle for this wheelbase.
  const glm::vec3 aim = v.transform().InverseTransformPoint(target) - axles.rear;
  const float distance = std::max(0.5f, glm::length(glm::vec2(aim.x, aim.z)));
  // The floor on aim.z keeps the angle within 90 degrees to either side, even for a target behind
  // the axle.
  const float alpha = std::atan2(aim.x, std::max(aim.z, 0.1f));
  const float wheelAngle = glm::degrees(std::atan(axles.wheelbase * 2.0f * std::sin(alpha) / distance));
  return std::clamp(wheelAngle / std::max(1.0f, v.SteerLimit()), -1.0f, 1.0f);
}

VehicleController* ComputerDriver::Target() const {
  return vehicle ? vehicle.Get() : gameObject().GetComponent<VehicleController>();
}

void ComputerDriver::StopAt(const glm::vec3& point) {
  stopPoint = point;
  hasStopPoint = true;
  // A vehicle already at rest has to be released, or FixedUpdate would go on holding the brakes.
  stopped = false;
}

void ComputerDriver::SetWaypoints(std::vector<glm::vec3> points) {
  waypoints = std::move(points);
  // CentreLine prefers the marker objects, so any left here would hide the new points.
  waypointObjects.clear();
  currentWaypoint = 0;
  stopped = false;
}

// The remainder of a negative number is negative in C++, hence the second step: -1 of 5 gives -1,
// then 4. The count must be above zero.
int ComputerDriver::Wrap(int index, int count) const { return ((index % count) + count) % count; }

std::vector<glm::vec3> ComputerDriver::CentreLine() const {
  std::vector<glm::vec3> line;
  for (const auto& marker : waypointObjects)
    if (marker) line.push_back(marker->transform().position());
  // The plain waypoints count only when no marker object is left; the two are not mixed.
  if (line.empty()) line = waypoints;
  // Added last, so it becomes the end of the path, and Path shifts it sideways by laneOffset like
  // the other points.
  if (hasStopPoint) line.push_back(stopPoint);
  return line;
}

std::vector<glm::vec3> ComputerDriver::Path() const { return Offset(CentreLine(), laneOffset); }

std::vector<glm::vec3> ComputerDriver::Offset(std::vector<glm::vec3> line, float offset) const {
  const int n = static_cast<int>(line.size());
  if (offset == 0.0f || n < 2) return line;
  // Written to a second list, because the directions must come from the unshifted neighbours.
  std::vector<glm::vec3> lane(line.size());
  for (int i = 0; i < n; ++i) {
    // The way through a point: from the one before it to the one after it.
    const bool closed = Closed();
    // At the ends of an open line the point stands in for its own missing neighbour, so the
    // direction is that of the one leg there.
    const glm::vec3& before = line[static_cast<size_t>(closed ? Wrap(i - 1, n) : std::max(0, i - 1))];
    const glm::vec3& after = line[static_cast<size_t>(closed ? Wrap(i + 1, n) : std::min(n - 1, i + 1))];
    lane[static_cast<size_t>(i)] = line[static_cast<size_t>(i)] + RightOf(after - before) * offset;
  }
  return lane;
}

// Moves currentWaypoint past the points already reached. The path must not be empty. The last
// point of an open path stays the goal, since FixedUpdate ends the drive by the distance left to
// it.
void ComputerDriver::AdvanceWaypoint(const std::vector<glm::vec3>& path, const glm::vec3& position) {
  const int n = static_cast<int>(path.size());
  // The path is rebuilt each step and may have become shorter than the index.
  currentWaypoint = std::clamp(currentWaypoint, 0, n - 1);
  // Passing several markers in one step is possible on a dense path.
  for (int guard = 0; guard < n; ++guard) {
    const bool last = currentWaypoint == n - 1;
    if (last && !Closed()) return;
    const glm::vec3& goal = path[static_cast<size_t>(currentWaypoint)];
    const bool first = currentWaypoint == 0 && !Closed();
    // Example for the second test: on a leg from z = 0 to z = 50, a vehicle at x = 8, z = 51 is
    // about 8 m from the marker, too far for a 5 m radius, yet 1 m beyond it along the leg, so the
    // marker counts as passed.
    const bool near = glm::length(Flat(goal - position)) < reachRadius;
    // Past the marker along the leg that leads to it (a wide corner never comes near it).
    const bool beyond = !first && glm::dot(Flat(position - goal),
                                           Flat(goal - path[static_cast<size_t>(Wrap(currentWaypoint - 1, n))])) > 0.0f;
    if (!near && !beyond) return;
    currentWaypoint = Wrap(currentWaypoint + 1, n);
  }
}

// Finds the point to steer at by walking the given distance along the path from the vehicle's
// place on its leg. Example: on a leg from z = 0 to z = 50, a vehicle at x = 3, z = 20 gets t =
// 0.4, and 10 m ahead is x = 0, z = 30. An open path shorter than that yields its last point.
glm::vec3 ComputerDriver::SteerTarget(const std::vector<glm::vec3>& path, const glm::vec3& position,
                                      float ahead) const {
  const int n = static_cast<int>(path.size());
  const glm::vec3& goal = path[static_cast<size_t>(currentWaypoint)];
  const bool first = currentWaypoint == 0 && !Closed();
  const glm::vec3 from = first ? position : path[static_cast<size_t>(Wrap(currentWaypoint - 1, n))];
  // Start from the nearest point of the current leg, so the vehicle is pulled back onto its line.
  const glm::vec3 leg = Flat(goal - from);
  const float legLength2 = glm::dot(leg, leg);
  // A leg of almost no length cannot be projected on; the walk then starts at the goal itself.
  const float t = legLength2 > 1e-6f ? std::clamp(glm::dot(Flat(position - from), leg) / legLength2, 0.0f, 1.0f) : 1.0f;
  glm::vec3 at = from + (goal - from) * t;
  float left = ahead;
  int index = currentWaypoint;
  for (int guard = 0; guard <= n; ++guard) {
    const glm::vec3& to = path[static_cast<size_t>(index)];
    const float d = glm::length(Flat(to - at));
    if (d >= left) return at + (to - at) * (left / d);
    left -= d;
    at = to;
    if (index == n - 1 && !Closed()) return at;
    index = Wrap(index + 1, n);
  }
  return at;
}

// Returns a speed in km/h, no higher than speedGoal_, that suits the bends ahead. It reads
// speedGoal_, grip_ and braking_, which FixedUpdate must have set for this step.
float ComputerDriver::BendSpeed(const std::vector<glm::vec3>& path, const glm::vec3& position, float ahead) const {
  const int n = static_cast<int>(path.size());
  float allowed = speedGoal_;
  float distance = glm::length(Flat(path[static_cast<size_t>(currentWaypoint)] - position));
  int index = currentWaypoint;
  // The corner just passed still holds the speed down while the vehicle is in it.
  const int previous = Wrap(currentWaypoint - 1, n);
  const bool inCorner =
      (Closed() || currentWaypoint > 0) && glm::length(Flat(path[static_cast<size_t>(previous)] - position)) < ahead;
  if (inCorner) {
    index = previous;
    // No braking distance remains inside the corner, so its own speed applies in full.
    distance = 0.0f;
  }
  // The next few corners: each sets a speed, reached by braking comfortably from here.
  for (int k = 0; k < 3 && k < n; ++k) {
    if (!Closed() && index >= n - 1) break;  // the end of an open path is no corner
    const glm::vec3& corner = path[static_cast<size_t>(index)];
    // The first waypoint of an open path is reached from where the vehicle started.
    const glm::vec3& before = Closed() || index > 0 ? path[static_cast<size_t>(Wrap(index - 1, n))] : position;
    const glm::vec3 in = Flat(corner - before);
    const glm::vec3 out = Flat(path[static_cast<size_t>(Wrap(index + 1, n))] - corner);
    if (glm::length(in) > 1e-3f && glm::length(out) > 1e-3f) {
      // Rounding can push the product just past 1, where acos has no answer.
      const float cosTurn = std::clamp(glm::dot(glm::normalize(in), glm::normalize(out)), -1.0f, 1.0f);
      const float halfTurn = 0.5f * std::acos(cosTurn);
      // In radians, so turns under about 2.3 degrees count as straight.
      if (halfTurn > 0.02f) {
        // Steering at a point L = lookAhead + lookAheadPerSpeed * v on, a corner is driven on a
        // radius of about L / (2 sin(turn / 2)); the speed whose sideways pull on that radius is
        // grip_ solves v^2 = grip_ * L(v) / (2 sin(turn / 2)).
        const float s2 = 2.0f * std::sin(halfTurn);
        // The equation becomes v^2 = b * v + c, and its positive root is taken. Example: a
        // right-angle turn with grip 4, lookAhead 4 and lookAheadPerSpeed 0.5 gives b = 1.41, c =
        // 11.3 and v = 4.1 m/s. With 20 m still to go and braking 3, sqrt(4.1^2 + 120) allows
        // about 11.7 m/s now.
        const float b = grip_ * lookAheadPerSpeed / s2;
        const float c = grip_ * lookAhead / s2;
        const float cornerSpeed = std::max(minimumBendSpeed / kKmhPerMs, 0.5f * (b + std::sqrt(b * b + 4.0f * c)));
        const float allowedNow = std::sqrt(cornerSpeed * cornerSpeed + 2.0f * braking_ * distance);
        allowed = std::min(allowed, allowedNow * kKmhPerMs);
      }
    }
    distance += glm::length(out);
    index = Wrap(index + 1, n);
  }
  return std::max(allowed, std::min(speedGoal_, minimumBendSpeed));
}

// Follows the path to its last point without wrapping, so it suits open paths only.
float ComputerDriver::RemainingDistance(const std::vector<glm::vec3>& path, const glm::vec3& position) const {
  float d = glm::length(Flat(path[static_cast<size_t>(currentWaypoint)] - position));
  for (size_t i = static_cast<size_t>(currentWaypoint) + 1; i < path.size(); ++i)
    d += glm::length(Flat(path[i] - path[i - 1]));
  return d;
}

// Returns the distance along the route to the nearest thing with a yieldTo tag, counted from just
// ahead of the front, or -1 for none within reach. The legs are tried in order, so the first with
// a match settles it: 12 m clear and a hit 5 m into the next leg make 17.
float ComputerDriver::ObstacleAhead(const VehicleController& v, const std::vector<glm::vec3>& path, float reach) const {
  if (yieldTo.empty()) return -1.0f;
  const engine::Transform& t = v.transform();
  const glm::vec3 lift(0.0f, probeHeight, 0.0f);
  glm::vec3 from = t.TransformPoint(glm::vec3(0.0f, probeHeight, frontDistance + 0.3f));
  const auto yields = [this](const engine::RaycastHit& hit) {
    // The tag may be on the collider's object or on the one that holds the rigidbody.
    const engine::GameObject* object = hit.collider ? &hit.collider->gameObject() : nullptr;
    const engine::GameObject* body = hit.rigidbody ? &hit.rigidbody->gameObject() : nullptr;
    for (const std::string& tag : yieldTo)
      if ((object && object->CompareTag(tag)) || (body && body->CompareTag(tag))) return true;
    return false;
  };
  // Along the path, leg by leg: straight ahead first, then through the waypoints still to come,
  // with a ray down the middle and one along each side of the vehicle's width.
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
      // Keeps the rays level with their start, whatever the height of the waypoint.
      to.y = from.y;
      index = Closed() ? Wrap(index + 1, n) : index + 1;
    }
    const glm::vec3 leg3 = to - from;
    const float length = std::min(glm::length(leg3), reach - travelled);
    // Too short to probe; the next leg starts from its end, and its length is not added to
    // travelled.
    if (length < 0.5f) {
      from = to;
      continue;
    }
    const glm::vec3 direction = leg3 / glm::length(leg3);
    const glm::vec3 side = RightOf(direction) * 1.0f;
    float nearest = -1.0f;
    for (const glm::vec3& offset : {glm::vec3(0.0f), side, -side}) {
      engine::RaycastHit hit;
      if (engine().physics().Raycast(from + offset, direction, length, hit) && yields(hit))
        if (nearest < 0.0f || hit.distance < nearest) nearest = hit.distance;
    }
    if (nearest >= 0.0f) return travelled + nearest;
    travelled += length;
    from = from + direction * length;
  }
  return -1.0f;
}

void ComputerDriver::FixedUpdate() {
  VehicleController* v = Target();
  if (v == nullptr) return;
  // Set before anything else, as BendSpeed and the braking sums below depend on them.
  speedGoal_ = targetSpeed * skill;
  grip_ = lateralGrip * skill;
  braking_ = comfortableBraking * skill;
  if (Racing()) {
    RaceStep(*v);
    return;
  }
  VehicleControls c;
  const std::vector<glm::vec3> path = Path();
  if (!driving || path.empty() || stopped) {
    c.brake = 1.0f;
    // The handbrake is for a finished drive; one merely switched off or without a path gets the
    // foot brake alone.
    c.handbrake = stopped;
    v->controls = c;
    return;
  }
  const engine::Transform& t = v->transform();
  const glm::vec3 position = t.position();
  const float speedKmh = v->speed;
  const Axles axles = AxlesOf(*v);
  const glm::vec3 pivot = t.TransformPoint(axles.rear);
  AdvanceWaypoint(path, pivot);
  const float ahead = lookAhead + lookAheadPerSpeed * speedKmh / kKmhPerMs;
  c.steer = PursuitSteer(*v, axles, SteerTarget(path, pivot, ahead));

  // Speed: the target, lower before bends, and down to a halt at the end of an open path.
  float wanted = BendSpeed(path, pivot, ahead);
  if (!Closed()) {
    // Measured from the vehicle's origin, whereas steering and bends use the rear axle.
    const float remaining = RemainingDistance(path, position);
    if (remaining <= stopTolerance) {
      c.brake = 1.0f;
      // Only near rest does the halt become lasting; until then each step brakes afresh.
      if (speedKmh < kRestSpeed) stopped = true;
      v->controls = c;
      return;
    }
    // From v^2 = 2 * a * s: with braking 3 and 24 m left before the tolerance, 12 m/s. The creep
    // speed below keeps the vehicle rolling until it is within the tolerance.
    const float stopping = std::sqrt(2.0f * braking_ * std::max(0.0f, remaining - stopTolerance));
    wanted = std::min(wanted, std::max(kCreepSpeed, stopping * kKmhPerMs));
  }
  // Something it yields to ahead (a car of the traffic): slowed for in time, stopped short of.
  const float reach = (speedKmh / kKmhPerMs) * (speedKmh / kKmhPerMs) / (2.0f * braking_) + obstacleGap + 20.0f;
  obstacleDistance = ObstacleAhead(*v, path, reach);
  if (obstacleDistance >= 0.0f) {
    const float room = obstacleDistance - obstacleGap;
    if (room <= 0.0f) {
      // Sets no stopped flag, so the drive goes on by itself once the way is clear.
      c.brake = 1.0f;
      v->controls = c;
      return;
    }
    wanted = std::min(wanted, std::sqrt(2.0f * braking_ * room) * kKmhPerMs);
  }
  const float error = wanted - speedKmh;
  c.throttle = std::clamp(error * kThrottleGain, 0.0f, 1.0f);
  // Slightly too fast, the vehicle just coasts; beyond the dead band the brake grows from zero,
  // without a jump.
  if (error < -kBrakeDeadBand) c.brake = std::clamp(-(error + kBrakeDeadBand) * kBrakeGain, 0.0f, 1.0f);
  if (v->currentGear < 0) c.gear = GearRequest::Drive;
  v->controls = c;
}

void ComputerDriver::Register(engine::Registry& registry) {
  using C = ComputerDriver;
  // The progress of a drive, currentWaypoint and stopped, is not listed. The stop point goes
  // together with its flag, since CentreLine ignores the point without it.
  registry.Add<C>("ComputerDriver")
      .Field("vehicle", &C::vehicle)
      .Field("driving", &C::driving)
      .Field("waypoints", &C::waypoints)
      .Field("waypointObjects", &C::waypointObjects)
      .Field("loop", &C::loop)
      .Field("targetSpeed", &C::targetSpeed)
      .Field("minimumBendSpeed", &C::minimumBendSpeed)
      .Field("lateralGrip", &C::lateralGrip)
      .Field("laneOffset", &C::laneOffset)
      .Field("reachRadius", &C::reachRadius)
      .Field("lookAhead", &C::lookAhead)
      .Field("lookAheadPerSpeed", &C::lookAheadPerSpeed)
      .Field("comfortableBraking", &C::comfortableBraking)
      .Field("hasStopPoint", &C::hasStopPoint)
      .Field("stopPoint", &C::stopPoint)
      .Field("stopTolerance", &C::stopTolerance)
      .Field("yieldTo", &C::yieldTo)
      .Field("frontDistance", &C::frontDistance)
      .Field("obstacleGap", &C::obstacleGap)
      .Field("probeHeight", &C::probeHeight)
      .Field("skill", &C::skill)
      .Field("overtake", &C::overtake)
      .Field("roadHalfWidth", &C::roadHalfWidth)
      .Field("edgeClearance", &C::edgeClearance)
      .Field("vehicleWidth", &C::vehicleWidth)
      .Field("rearDistance", &C::rearDistance)
      .Field("passingGap", &C::passingGap)
      .Field("sideGap", &C::sideGap)
      .Field("passingStraight", &C::passingStraight)
      .Field("raceLine", &C::raceLine)
      .Field("recover", &C::recover)
      .Field("stuckTime", &C::stuckTime)
      .Field("lostDistance", &C::lostDistance)
      .Op("StartDriving", &C::StartDriving)
      .Op("StopDriving", &C::StopDriving)
      .Op("StopAt", &C::StopAt)
      .Op("ClearStop", &C::ClearStop);
}

}  // namespace vehicle
