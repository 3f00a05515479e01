/*
 * Puts the bus back on the road, either through ResetBus or when the check run in FixedUpdate
 * gives a reason. Each fixed step Read fills a BusReading, check_ judges it, and a reason other
 * than None goes to Reset. Reset picks its target with resetPointRotation and resetPoint, which
 * both measure from where `player` stands, so they have to run before the bus is moved. NextPoint
 * carries the direction to face from the first of these into Reset.
 */
#include "game/level/BusResetSystem.h"

#include <cstdio>
#include <limits>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LevelLink.h"
#include "game/level/GameHandler.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

// Straight-line distance with height included: a point 3 m along and 4 m up counts as 5 m away.
float DistanceTo(const engine::GameObject& road, const glm::vec3& bus) {
  return glm::distance(road.transform().position(), bus);
}

}  // namespace

engine::GameObject* BusResetSystem::resetPoint() const {
  if (!player) return nullptr;
  const glm::vec3 bus = player->transform().position();
  engine::GameObject* nearest = nullptr;
  // Starts at the largest float so that the first live point is taken whatever its distance.
  float best = std::numeric_limits<float>::max();
  for (const auto& road : points) {
    if (!road) continue;
    // Strictly nearer: on a tie the earlier point stays.
    if (const float d = DistanceTo(*road, bus); d < best) {
      best = d;
      nearest = road.Get();
    }
  }
  return nearest;
}

// Walks the points in the same order and with the same strict comparison as resetPoint, so both
// settle on the same point. With distances of 9, 4 and 7 m, NextPoint is first points[1], then
// points[2], and the third point changes nothing.
void BusResetSystem::resetPointRotation() {
  if (!player) return;
  const glm::vec3 bus = player->transform().position();
  float best = std::numeric_limits<float>::max();
  for (size_t i = 0; i < points.size(); ++i) {
    if (!points[i]) continue;
    if (const float d = DistanceTo(*points[i], bus); d < best) {
      best = d;
      // The last point has none after it: NextPoint keeps what an earlier candidate set.
      if (i + 1 < points.size()) NextPoint = points[i + 1];
    }
  }
}

void BusResetSystem::ResetBus() { Reset("asked"); }

bool BusResetSystem::Reset(std::string_view why) {
  resetPointRotation();
  engine::GameObject* road = resetPoint();
  // No road point yet (the route lines register theirs 2 s into the level): the bus stays.
  if (road == nullptr) return false;
  // The level's current bus goes first; `player` stands in when there is no level controller or it
  // holds no bus.
  GameHandler* handler = LevelLink::Find<GameHandler>(world());
  engine::GameObject* bus = handler != nullptr && handler->currentBus ? handler->currentBus.Get() : player.Get();
  if (bus == nullptr) return false;
  // Cars right by the bus would sit in it once it is put back on its wheels.
  if (auto* traffic = traffic::TrafficSystem::Instance.Get())
    traffic->ClearTrafficWithin(bus->transform().position(), kTrafficClearRadius);
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  engine::Rigidbody* body = vehicle != nullptr ? vehicle->body() : nullptr;
  // The body is kinematic while the transform is written, so the simulation does not drive it
  // during the move; it is released below once its speeds are cleared.
  if (body != nullptr) body->isKinematic = true;
  const glm::vec3 at = road->transform().position();
  bus->transform().SetPosition({at.x, at.y + kDropHeight, at.z});
  if (NextPoint) {
    // Level, so the bus drops onto its wheels instead of nose first from 4 m.
    glm::vec3 ahead = NextPoint->transform().position() - bus->transform().position();
    ahead.y = 0.0f;
    // Without horizontal length there is no direction to look in, and the bus keeps its rotation.
    // This happens when NextPoint is the reset point itself: with two points at 9 and 4 m, the
    // first sets NextPoint to the second, which is then chosen as the nearest.
    if (glm::length(ahead) > 1e-4f) bus->transform().SetRotation(engine::math::LookRotation(ahead));
  }
  if (body != nullptr) {
    // Both speeds are cleared, or the bus would carry its old motion on from the new place.
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
    body->isKinematic = false;
  }
  // The driving camera jumps with the bus rather than sweeping in from where it was.
  if (auto* camera = vehicle::VehicleCamera::ActivePlayerCamera(world())) camera->Snap();
  // Reached only once the bus has been moved; the early returns above leave the count and the last
  // reason as they were.
  ++resetCount_;
  lastReason_ = std::string(why);
  // What the check gathered at the old place must not count against the new one.
  check_.Restart();
  const glm::vec3 put = bus->transform().position();
  char line[160];
  // A string_view need not end in a null character, so its length is passed as the precision.
  // snprintf cuts the line to 159 characters if it would be longer.
  std::snprintf(line, sizeof line, "reset (%.*s): bus put back at (%.1f, %.1f, %.1f)", static_cast<int>(why.size()),
                why.data(), put.x, put.y, put.z);
  engine().log().Info(line);
  return true;
}

// Every refusal comes before the first write, so on false the caller's reading is untouched.
// Without a level controller the level counts as still running.
bool BusResetSystem::Read(BusReading& reading) const {
  const GameHandler* handler = LevelLink::Find<GameHandler>(world());
  if (handler != nullptr && (handler->passed || handler->failed)) return false;
  const engine::GameObject* bus = handler != nullptr && handler->currentBus ? handler->currentBus.Get() : player.Get();
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  const engine::Rigidbody* body = vehicle != nullptr ? vehicle->body() : nullptr;
  if (bus == nullptr || body == nullptr || body->isKinematic) return false;
  const engine::Transform& t = bus->transform();
  reading.position = t.position();
  // The bus's own up axis in world space: its y is 1 when upright, 0 on its side and -1 on its
  // roof.
  reading.up = t.rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
  // With the engine off a pressed pedal reads as no throttle.
  reading.throttle = vehicle->engineRunning ? vehicle->throttleInput : 0.0f;
  // Stays false when the world has no navigation mesh; roadDistance is then not written here.
  reading.roadKnown = false;
  if (const engine::NavMesh* mesh = engine::NavMeshSurface::Current(world())) {
    reading.roadKnown = true;
    // Sought a little beyond the off-road distance; nothing within reach is as good as far.
    constexpr float kReach = AutoResetCheck::kOffRoadMetres + 5.0f;
    engine::NavMeshHit hit;
    if (mesh->SamplePosition(reading.position, hit, kReach)) {
      // Only the horizontal offset counts: a mesh point 3 m aside and 2 m below gives 3 m.
      const glm::vec2 across(hit.position.x - reading.position.x, hit.position.z - reading.position.z);
      reading.roadDistance = glm::length(across);
    } else {
      reading.roadDistance = std::numeric_limits<float>::max();
    }
  }
  return true;
}

void BusResetSystem::FixedUpdate() {
  BusReading reading;
  if (!automatic || !Read(reading)) {
    // A step that cannot be judged starts the check over, so trouble from before an interruption
    // is not added to trouble after it.
    check_.Restart();
    return;
  }
  const AutoResetCheck::Reason reason = check_.Step(reading, engine().time().fixedDeltaTime());
  if (reason != AutoResetCheck::Reason::None) Reset(AutoResetCheck::Text(reason));
}

void BusResetSystem::Register(engine::Registry& registry) {
  registry.Add<BusResetSystem>("BusResetSystem")
      .Field("player", &BusResetSystem::player)
      .Field("points", &BusResetSystem::points)
      .Field("point", &BusResetSystem::point)
      .Field("automatic", &BusResetSystem::automatic)
      .Field("resetCount", &BusResetSystem::resetCount_)
      .Op("ResetBus", &BusResetSystem::ResetBus);
}

}  // namespace game
