// The traffic system's step: every car in turn looks ahead along the lanes it will take, finds what
// it must keep behind or stop for, asks its way into the next junction, and moves.

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "packages/traffic/TrafficStopLine.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/traffic/TrafficVehicle.h"

namespace traffic {

namespace {

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

constexpr float kStanding = 0.3f;         // m/s counted as standing
constexpr float kPlanAhead = 250.0f;      // metres of lanes a car has chosen ahead of it
constexpr float kDecisionSlack = 12.0f;   // metres before its braking distance a car asks into a junction
constexpr float kApproachReach = 120.0f;  // metres back along the lanes a car giving way looks
constexpr float kPlayerProbe = 2.0f;      // metres between the points probed for the player's vehicle
constexpr float kPlayerForesight = 4.0f;  // seconds ahead a junction is kept clear for the player's vehicle

}  // namespace

glm::vec3 TrafficSystem::PathPoint(const Car& car, float s, glm::vec3* direction) const {
  if (s < 0.0f && car.previousLane >= 0) {
    const float length = network_.lane(car.previousLane).length;
    return network_.PointAt(car.previousLane, length + s, direction);
  }
  int lane = car.lane;
  for (int next : car.plan) {
    const float length = network_.lane(lane).length;
    if (s <= length) break;
    s -= length;
    lane = next;
  }
  return network_.PointAt(lane, s, direction);
}

void TrafficSystem::SortLanes() {
  for (auto& list : onLane_) list.clear();
  std::fill(occupied_.begin(), occupied_.end(), 0);
  std::fill(reservations_.begin(), reservations_.end(), 0);
  for (size_t i = 0; i < cars_.size(); ++i) {
    const Car& car = cars_[i];
    if (!car.alive) continue;
    onLane_[static_cast<size_t>(car.lane)].push_back(static_cast<int>(i));
    ++occupied_[static_cast<size_t>(car.lane)];
    // Its rear still in the lane it came from: that junction is not free yet.
    if (car.previousLane >= 0 && car.s < car.length) ++occupied_[static_cast<size_t>(car.previousLane)];
    if (car.reserved >= 0) ++reservations_[static_cast<size_t>(car.reserved)];
  }
  for (auto& list : onLane_)
    if (list.size() > 1)
      std::sort(list.begin(), list.end(), [this](int a, int b) {
        const float sa = cars_[static_cast<size_t>(a)].s, sb = cars_[static_cast<size_t>(b)].s;
        return sa != sb ? sa < sb : a < b;
      });
}

void TrafficSystem::Extend(Car& car) {
  float ahead = network_.lane(car.lane).length - car.s;
  int last = car.lane;
  for (int lane : car.plan) {
    ahead += network_.lane(lane).length;
    last = lane;
  }
  while (ahead < kPlanAhead && car.plan.size() < 8) {
    const auto& next = network_.lane(last).next;
    if (next.empty()) return;
    last = next[static_cast<size_t>(next.size() > 1 ? random_.Range(0, static_cast<int>(next.size())) : 0)];
    car.plan.push_back(last);
    ahead += network_.lane(last).length;
  }
}

TrafficSystem::Lead TrafficSystem::Ahead(int index, const Car& car, float reach) const {
  Lead lead;
  const auto& here = onLane_[static_cast<size_t>(car.lane)];
  const auto at = std::find(here.begin(), here.end(), index);
  if (at != here.end() && at + 1 != here.end()) {
    const Car& other = cars_[static_cast<size_t>(*(at + 1))];
    return {other.s - other.length - car.s, other.speed, Hold::Car, *(at + 1)};
  }
  float distance = network_.lane(car.lane).length - car.s;
  // A car that has just left this lane for another way still has its rear in it.
  for (int next : network_.lane(car.lane).next)
    for (int other : onLane_[static_cast<size_t>(next)]) {
      const Car& o = cars_[static_cast<size_t>(other)];
      if (o.previousLane != car.lane || o.s >= o.length) continue;
      const float gap = distance + o.s - o.length;
      if (gap < lead.gap) lead = {gap, o.speed, Hold::Car, other};
    }
  for (int lane : car.plan) {
    if (distance > reach) break;
    const auto& list = onLane_[static_cast<size_t>(lane)];
    if (!list.empty()) {
      const Car& other = cars_[static_cast<size_t>(list.front())];
      const float gap = distance + other.s - other.length;
      if (gap < lead.gap) lead = {gap, other.speed, Hold::Car, list.front()};
      break;
    }
    distance += network_.lane(lane).length;
  }
  return lead;
}

void TrafficSystem::StopsAhead(const Car& car, float reach, Lead& lead) const {
  // A stop is a car standing there, less the gap kept to a standing car: the front comes to it.
  const float standstill = following.standstillGap;
  const auto stop = [&lead, standstill](float gap, Hold why) {
    gap = std::max(0.0f, gap) + standstill;
    if (gap < lead.gap) lead = {gap, 0.0f, why, -1};
  };
  // The entry of the next junction, until it has been let in.
  float distance = network_.lane(car.lane).length - car.s;
  if (car.plan.empty()) {
    stop(distance, Hold::RoadEnd);
  } else {
    const int next = car.plan.front();
    if (network_.lane(next).junction >= 0 && car.reserved != next && network_.lane(car.lane).junction < 0)
      stop(distance - 0.3f, Hold::Junction);
  }
  // Closed stop lines on the lanes ahead. One it can no longer stop for, it drives over.
  const float hardStop = car.speed * car.speed / (2.0f * following.hardestBraking);
  for (const TrafficStopLine* line : closedLines_) {
    const glm::vec3 at = line->transform().position();
    if (glm::length(Flat(at - car.position)) > reach + line->radius + car.length) continue;
    float offset = -car.s;
    int lane = car.lane;
    for (size_t k = 0; k <= car.plan.size() && offset < reach; ++k) {
      float off = 0.0f;
      const float s = network_.Project(lane, at, &off);
      if (off <= line->radius) {
        const float gap = offset + s - line->stopGap;
        if (gap >= -0.25f && gap >= hardStop - 0.5f) {
          stop(gap, Hold::StopLine);
          break;
        }
      }
      offset += network_.lane(lane).length;
      if (k < car.plan.size()) lane = car.plan[k];
    }
  }
  // Zones closed to traffic: a car inside stands, one outside stops at the edge.
  for (const Zone& zone : disabledZones_) {
    if (glm::length(Flat(car.position - zone.centre)) > reach + zone.radius + car.length) continue;
    if (glm::length(Flat(PathPoint(car, car.s) - zone.centre)) <= zone.radius) {
      stop(0.0f, Hold::Zone);
      continue;
    }
    for (float d = 2.0f; d <= reach; d += 2.0f)
      if (glm::length(Flat(PathPoint(car, car.s + d) - zone.centre)) <= zone.radius) {
        stop(d - 2.0f, Hold::Zone);
        break;
      }
  }
}

void TrafficSystem::PlayerAhead(const Car& car, float reach, Lead& lead) const {
  if (!player_.present) return;
  if (glm::length(Flat(player_.position - car.position)) > reach + playerHalfLength + car.length) return;
  const float margin = car.width * 0.5f + 0.4f;
  for (float d = 0.0f; d <= reach; d += kPlayerProbe) {
    glm::vec3 direction;
    const glm::vec3 p = PathPoint(car, car.s + d, &direction);
    if (NearPlayer(p, margin)) {
      // From the probe to the nearest point of the player's middle line, along the way, less its
      // half width as far as it stands across the way: a car behind it keeps its gap to the rear
      // bumper, a car it crosses in front of stops short of its side.
      const glm::vec3 rear = player_.position - player_.forward * playerHalfLength;
      const glm::vec3 along = player_.forward * (2.0f * playerHalfLength);
      const float t =
          std::clamp(glm::dot(Flat(p - rear), Flat(along)) / glm::dot(Flat(along), Flat(along)), 0.0f, 1.0f);
      const glm::vec3 q = rear + along * t;
      const float across = std::fabs(direction.x * player_.forward.z - direction.z * player_.forward.x);
      const float gap = d + glm::dot(Flat(q - p), Flat(direction)) - playerHalfWidth * across;
      if (gap < lead.gap)
        lead = {std::max(0.0f, gap), std::max(0.0f, glm::dot(player_.velocity, direction)), Hold::Player, -1};
      return;
    }
  }
}

bool TrafficSystem::Approaching(int lane, float seconds, int self) const {
  // Back along the lanes that lead into `lane`, breadth first, as far as kApproachReach.
  struct Step {
    int lane;
    float behind;  // metres from this lane's end to the junction lane's start
  };
  std::vector<Step> open;
  for (int p : network_.lane(lane).previous) open.push_back({p, 0.0f});
  for (size_t k = 0; k < open.size() && k < 24; ++k) {
    const Step step = open[k];
    const float length = network_.lane(step.lane).length;
    const auto& queue = onLane_[static_cast<size_t>(step.lane)];
    for (int other : queue) {
      if (other == self) continue;
      const Car& o = cars_[static_cast<size_t>(other)];
      // Only a car bound for that lane, and moving or first in its queue: one standing behind
      // others, or waiting at a red line, is not coming, and waiting for it would lock the junction.
      const auto bound =
          std::find_if(o.plan.begin(), o.plan.end(), [this](int l) { return network_.lane(l).junction >= 0; });
      if (bound == o.plan.end() || *bound != lane) continue;
      if (o.heldByRule && o.speed < kStanding) continue;
      if (o.speed < 1.0f && other != queue.back()) continue;
      const float distance = step.behind + length - o.s;
      if (distance / std::max(o.speed, 2.0f) < seconds) return true;
    }
    if (step.behind + length < kApproachReach && network_.lane(step.lane).junction < 0)
      for (int p : network_.lane(step.lane).previous) open.push_back({p, step.behind + length});
  }
  return false;
}

bool TrafficSystem::MayEnter(int index, const Car& car, int junctionLane) const {
  const LaneNetwork::Lane& j = network_.lane(junctionLane);
  // Room beyond it for this car and those let in before it: nobody waits inside a junction.
  if (!j.next.empty()) {
    const int exit = j.next.front();
    const auto& queue = onLane_[static_cast<size_t>(exit)];
    const int before = occupied_[static_cast<size_t>(junctionLane)] + reservations_[static_cast<size_t>(junctionLane)];
    const float need = (car.length + following.standstillGap + 1.0f) * static_cast<float>(1 + before);
    if (!queue.empty()) {
      const Car& last = cars_[static_cast<size_t>(queue.front())];
      if (last.s - last.length < need) return false;
    } else if (network_.lane(exit).length < need && network_.lane(exit).junction < 0 &&
               reservations_[static_cast<size_t>(junctionLane)] > 0) {
      return false;
    }
  }
  for (int c : j.conflicts)
    if (occupied_[static_cast<size_t>(c)] > 0 || reservations_[static_cast<size_t>(c)] > 0) return false;
  if (j.yields)
    for (int c : j.conflicts)
      if (!network_.lane(c).yields && Approaching(c, yieldSeconds, index)) return false;
  // The player's vehicle in the junction, or about to be: the traffic lets it through. Not when
  // it comes up behind this car the same way: it would wait on the car waiting for it.
  const glm::vec3 toPlayer = player_.position - car.position;
  const bool behindUs = glm::dot(toPlayer, car.forward) < 0.0f && glm::dot(player_.forward, car.forward) > 0.5f;
  if (player_.present && !behindUs) {
    // As far ahead as this car takes to be through the junction, its rear out of it: let in
    // sooner than the player's vehicle gets there, a slow car would still be crossing its way
    // when it comes, and stand there waiting on the vehicle that waits on it.
    const float through = network_.lane(car.lane).length - car.s + j.length + car.length;
    const float foresight = std::max(kPlayerForesight, SecondsToDrive(car, junctionLane, through));
    for (float t = 0.0f; t <= foresight; t += 0.5f) {
      const glm::vec3 shift = player_.velocity * t;
      for (float s = 0.0f; s <= j.length + 2.0f; s += 3.0f)
        if (NearPlayer(network_.PointAt(junctionLane, s) - shift, 2.0f)) return false;
    }
  }
  return true;
}

float TrafficSystem::SecondsToDrive(const Car& car, int lane, float distance) const {
  // Speeding up at most as hard as on a free road, to no more than it drives on `lane`.
  const LaneNetwork::Lane& l = network_.lane(lane);
  const float top = std::max(1.0f, std::min(l.speed * car.wanted, l.bendSpeed));
  const float a = std::max(0.1f, following.maxAcceleration);
  const float v = std::min(car.speed, top);
  const float rising = (top - v) / a;  // seconds until it drives at `top`
  const float risingDistance = (v + top) * 0.5f * rising;
  if (risingDistance >= distance) return (std::sqrt(v * v + 2.0f * a * distance) - v) / a;
  return rising + (distance - risingDistance) / top;
}

float TrafficSystem::WantedSpeed(const Car& car, float reach) const {
  const LaneNetwork::Lane& here = network_.lane(car.lane);
  float wanted = std::min(here.speed * car.wanted, here.bendSpeed);
  // Slower lanes ahead (a turn, a town street): slowed for in time.
  float distance = here.length - car.s;
  for (int lane : car.plan) {
    if (distance > reach) break;
    const LaneNetwork::Lane& l = network_.lane(lane);
    const float there = std::min(l.speed * car.wanted, l.bendSpeed);
    if (there < wanted)
      wanted = std::min(wanted, std::sqrt(there * there + 2.0f * following.comfortableBraking * distance));
    distance += l.length;
  }
  return wanted;
}

void TrafficSystem::Place(Car& car) const {
  const glm::vec3 front = PathPoint(car, car.s);
  const glm::vec3 rear = PathPoint(car, car.s - car.length);
  car.position = (front + rear) * 0.5f;
  const glm::vec3 heading = front - rear;
  if (glm::length(Flat(heading)) > 1e-3f) car.forward = glm::normalize(glm::vec3(heading.x, 0.0f, heading.z));
  if (engine::GameObject* object = car.object.Get()) {
    object->transform().SetPosition(car.position);
    object->transform().SetRotation(engine::math::LookRotation(modelFacesBack ? -car.forward : car.forward));
  }
}

void TrafficSystem::Drive(float dt) {
  SortLanes();
  closedLines_.clear();
  for (const TrafficStopLine* line :
       stopLines_.GetAll(world(), [this] { return world().FindObjectsOfType<TrafficStopLine>(); }))
    if (line->closed && line->isActiveAndEnabled()) closedLines_.push_back(line);

  for (size_t i = 0; i < cars_.size(); ++i) {
    Car& car = cars_[i];
    if (!car.alive) continue;
    const int index = static_cast<int>(i);
    // A hit while it already stands with its hazards on (the bus resting against it, put back
    // onto it) does not start the wait again: it drives off once its time is up.
    if (car.vehicle && car.vehicle->TakeHit() && car.hazardTime <= 0.0f) {
      car.hazardTime = hazardSeconds;
      car.speed = 0.0f;
    }
    Extend(car);
    const float reach = 40.0f + car.speed * 4.0f;
    // Asks into the junction ahead once it must decide whether to stop for it, and only as the
    // first car of its lane: one behind it that held the junction would lock the cars around it
    // out while it can go nowhere itself.
    const auto& queue = onLane_[static_cast<size_t>(car.lane)];
    if (!car.plan.empty() && !queue.empty() && queue.back() == index) {
      const int next = car.plan.front();
      const float distance = network_.lane(car.lane).length - car.s;
      // As far out as a stop there would start to slow it: a free junction costs no speed.
      const float decide = following.WantedGap(car.speed, 0.0f) + kDecisionSlack;
      if (network_.lane(next).junction >= 0 && car.reserved != next && network_.lane(car.lane).junction < 0 &&
          distance < decide && MayEnter(index, car, next)) {
        car.reserved = next;
        ++reservations_[static_cast<size_t>(next)];
      }
    }
    Lead lead = Ahead(index, car, reach);
    StopsAhead(car, reach, lead);
    PlayerAhead(car, reach, lead);

    const float wanted = WantedSpeed(car, reach);
    float accel = lead.gap < 1e8f ? following.Behind(car.speed, wanted, lead.gap, lead.speed)
                                  : following.FreeRoad(car.speed, wanted);
    if (car.hazardTime > 0.0f) {
      car.hazardTime -= dt;
      accel = -following.hardestBraking;
    }
    car.speed = std::max(0.0f, car.speed + accel * dt);
    float move = car.speed * dt;
    // Never into something standing: the last centimetres are given up instead.
    const float room =
        lead.why == Hold::Car || lead.why == Hold::Player ? lead.gap : lead.gap - following.standstillGap;
    if (lead.speed <= 0.01f && lead.gap < 1e8f && move > room) {
      move = std::max(0.0f, room);
      car.speed = std::min(car.speed, move / dt);
    }
    car.s += move;
    while (car.s > network_.lane(car.lane).length && !car.plan.empty()) {
      car.s -= network_.lane(car.lane).length;
      car.previousLane = car.lane;
      car.lane = car.plan.front();
      car.plan.erase(car.plan.begin());
      if (car.reserved == car.lane) {
        car.reserved = -1;
        --reservations_[static_cast<size_t>(car.lane)];
        ++occupied_[static_cast<size_t>(car.lane)];
      }
    }
    if (car.plan.empty() && car.s > network_.lane(car.lane).length) {
      car.s = network_.lane(car.lane).length;
      car.speed = 0.0f;
    }

    const bool standing = car.speed < kStanding;
    car.hold = standing ? lead.why : Hold::None;
    const bool behindRule = lead.why == Hold::Car && lead.car >= 0 && cars_[static_cast<size_t>(lead.car)].heldByRule;
    car.heldByRule = standing && (lead.why == Hold::StopLine || lead.why == Hold::Zone || behindRule);
    car.heldTime = standing && !car.heldByRule ? car.heldTime + dt : 0.0f;

    if (car.vehicle) {
      car.vehicle->hazards = car.hazardTime > 0.0f;
      int signal = 0;
      const int turning = network_.lane(car.lane).junction >= 0                                 ? car.lane
                          : !car.plan.empty() && network_.lane(car.lane).length - car.s < 35.0f ? car.plan.front()
                                                                                                : -1;
      if (turning >= 0) signal = network_.lane(turning).turn;
      car.vehicle->turnSignal = signal;
    }
    Place(car);
  }
}

}  // namespace traffic
