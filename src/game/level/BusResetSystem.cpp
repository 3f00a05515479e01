#include "game/level/BusResetSystem.h"

#include <limits>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LevelLink.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

float DistanceTo(const engine::GameObject& road, const glm::vec3& bus) {
  return glm::distance(road.transform().position(), bus);
}

}  // namespace

engine::GameObject* BusResetSystem::resetPoint() const {
  if (!player) return nullptr;
  const glm::vec3 bus = player->transform().position();
  engine::GameObject* nearest = nullptr;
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

void BusResetSystem::ResetBus() {
  resetPointRotation();
  engine::GameObject* road = resetPoint();
  // No road point yet (the route lines register theirs 2 s into the level): the bus stays.
  if (road == nullptr) return;
  GameHandler* handler = LevelLink::Find<GameHandler>(world());
  engine::GameObject* bus = handler != nullptr && handler->currentBus ? handler->currentBus.Get() : player.Get();
  if (bus == nullptr) return;
  // The road traffic would be cleared within 5 m of the bus here; the region has no moving traffic.
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  engine::Rigidbody* body = vehicle != nullptr ? vehicle->body() : nullptr;
  if (body != nullptr) body->isKinematic = true;
  const glm::vec3 at = road->transform().position();
  bus->transform().SetPosition({at.x, at.y + kDropHeight, at.z});
  if (NextPoint) {
    // Level, so the bus drops onto its wheels instead of nose first from 4 m.
    glm::vec3 ahead = NextPoint->transform().position() - bus->transform().position();
    ahead.y = 0.0f;
    if (glm::length(ahead) > 1e-4f) bus->transform().SetRotation(engine::math::LookRotation(ahead));
  }
  if (body != nullptr) {
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
    body->isKinematic = false;
  }
  ++resetCount_;
}

void BusResetSystem::Register(engine::Registry& registry) {
  registry.Add<BusResetSystem>("BusResetSystem")
      .Field("player", &BusResetSystem::player)
      .Field("points", &BusResetSystem::points)
      .Field("point", &BusResetSystem::point)
      .Op("ResetBus", &BusResetSystem::ResetBus);
}

}  // namespace game
