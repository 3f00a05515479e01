// Passing for the racing computer driver: following the one ahead at its speed, moving out to a
// clear side on a straight, and back in a safe gap ahead of it.

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/ComputerDriver.h"
#include "packages/vehicle/DrivingMath.h"
#include "packages/vehicle/VehicleController.h"

namespace vehicle {

using driving_math::Flat;
using driving_math::kBrakeLag;
using driving_math::kKmhPerMs;
using driving_math::kPassApproach;
using driving_math::RightOf;

namespace {

constexpr float kPassMargin = 3.0f;    // km/h slower than it wants to go a vehicle must be to be passed
constexpr float kStraightTurn = 8.0f;  // degrees the path may turn over a passing straight
constexpr float kSideSpeed = 2.0f;     // m/s it moves sideways out and back in
constexpr float kPassGiveUp = 25.0f;   // seconds after which an unfinished pass is given up
constexpr float kCloseInRate = 1.5f;   // km/h slower per metre it is inside its keeping gap
constexpr float kLeaderMemory = 3.0f;  // seconds it follows one the rays lost sight of

}  // namespace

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
