#include "packages/traffic/TrafficSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "packages/traffic/TrafficLane.h"

namespace traffic {

namespace {

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

constexpr float kAlwaysSeen = 30.0f;  // metres around the player and the camera: mirrors, side windows

}  // namespace

engine::Ref<TrafficSystem> TrafficSystem::Instance;

void TrafficSystem::Awake() {
  if (!Instance) Instance = this;
  // Its own generator, seeded from the game's one source: the same seed gives the same traffic,
  // and how many numbers the traffic draws never shifts what the rest of the game draws.
  random_.Seed(engine().random().NextU32());
  RebuildLanes();
}

void TrafficSystem::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void TrafficSystem::RebuildLanes() {
  for (size_t i = 0; i < cars_.size(); ++i)
    if (cars_[i].alive) Remove(static_cast<int>(i));
  network_.Build(gameObject().GetComponentsInChildren<TrafficLane>(true));
  onLane_.assign(static_cast<size_t>(network_.laneCount()), {});
  occupied_.assign(static_cast<size_t>(network_.laneCount()), 0);
  reservations_.assign(static_cast<size_t>(network_.laneCount()), 0);
  nearbyCentre_ = glm::vec3(1e9f);
}

void TrafficSystem::SetDensity(int vehicles) { density = vehicles < 0 ? 0 : vehicles; }

void TrafficSystem::ClearTrafficWithin(glm::vec3 centre, float radius) {
  // A car is within the circle when any of its body is: its middle line from bumper to bumper,
  // fattened by its half width, reaches into it.
  for (size_t i = 0; i < cars_.size(); ++i) {
    const Car& car = cars_[i];
    if (!car.alive) continue;
    const glm::vec2 a = Flat(car.position - car.forward * (car.length * 0.5f));
    const glm::vec2 ab = Flat(car.forward) * car.length;
    const float t = std::clamp(glm::dot(Flat(centre) - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    if (glm::length(Flat(centre) - (a + ab * t)) - car.width * 0.5f <= radius) Remove(static_cast<int>(i));
  }
}

void TrafficSystem::DisableWaypointsWithin(glm::vec3 centre, float radius) {
  disabledZones_.push_back({centre, radius});
}

void TrafficSystem::EnableAllWaypoints() { disabledZones_.clear(); }

bool TrafficSystem::IsDisabledAt(glm::vec3 point) const {
  for (const Zone& zone : disabledZones_)
    if (glm::distance(zone.centre, point) <= zone.radius) return true;
  return false;
}

void TrafficSystem::PlayerVehicleChanged(engine::GameObject* vehicle) {
  playerVehicle_ = vehicle;
  hadPlayer_ = false;  // no speed read across the change: the new vehicle may stand anywhere
}

void TrafficSystem::ReadPlayer(float dt) {
  engine::GameObject* vehicle = playerVehicle_.Get();
  if (vehicle == nullptr || !vehicle->activeInHierarchy()) {
    vehicle = world().FindWithTag(playerTag);
    if (vehicle != nullptr && !vehicle->activeInHierarchy()) vehicle = nullptr;
  }
  player_.present = vehicle != nullptr;
  if (!player_.present) {
    hadPlayer_ = false;
    return;
  }
  const glm::vec3 position = vehicle->transform().position();
  glm::vec3 forward = vehicle->transform().forward();
  forward.y = 0.0f;
  player_.forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
  // From its moves, not its body: any vehicle the game names works, driven or carried.
  player_.velocity = hadPlayer_ && dt > 0.0f ? (position - lastPlayerPosition_) / dt : glm::vec3(0.0f);
  player_.velocity.y = 0.0f;
  if (glm::length(player_.velocity) > 60.0f) player_.velocity = glm::vec3(0.0f);  // put somewhere else
  player_.position = position;
  lastPlayerPosition_ = position;
  hadPlayer_ = true;
}

bool TrafficSystem::NearPlayer(const glm::vec3& point, float margin) const {
  if (!player_.present) return false;
  // The player's vehicle as a segment from its rear to its front, fattened by its half width.
  const glm::vec2 a = Flat(player_.position - player_.forward * playerHalfLength);
  const glm::vec2 ab = Flat(player_.forward) * (2.0f * playerHalfLength);
  const float t = std::clamp(glm::dot(Flat(point) - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(Flat(point) - (a + ab * t)) <= playerHalfWidth + margin;
}

bool TrafficSystem::InView(const glm::vec3& point) const {
  if (player_.present && glm::length(Flat(point - player_.position)) < kAlwaysSeen) return true;
  const engine::Camera* camera = engine::Camera::Main(world());
  if (camera == nullptr) {
    return player_.present && glm::length(Flat(point - player_.position)) < viewDistance;
  }
  const engine::Transform& t = camera->transform();
  const glm::vec3 to = point - t.position();
  const float distance = glm::length(to);
  if (distance < kAlwaysSeen) return true;
  if (distance > viewDistance) return false;
  // Inside the view's cone, with a margin so a car does not pop in at the edge of the screen.
  const float halfHeight = glm::radians(camera->fieldOfView * 0.5f);
  const float halfWidth = std::atan(std::tan(halfHeight) * std::max(1.0f, camera->aspect()));
  const float cosine = glm::dot(to / distance, t.forward());
  return cosine > std::cos(std::min(glm::radians(89.0f), halfWidth + glm::radians(12.0f)));
}

void TrafficSystem::FixedUpdate() {
  const float dt = time().fixedDeltaTime();
  ReadPlayer(dt);
  Drive(dt);
  RemoveOverlaps();
  KeepDensity();
}

void TrafficSystem::Register(engine::Registry& registry) {
  using T = TrafficSystem;
  registry.Add<T>("TrafficSystem")
      .Field("density", &T::density)
      .Field("carPrefabs", &T::carPrefabs)
      .Field("carSizes", &T::carSizes)
      .Field("paints", &T::paints)
      .Field("paintPart", &T::paintPart)
      .Field("leftLampPart", &T::leftLampPart)
      .Field("rightLampPart", &T::rightLampPart)
      .Field("modelFacesBack", &T::modelFacesBack)
      .Field("playerTag", &T::playerTag)
      .Field("carTag", &T::carTag)
      .Field("spawnRadius", &T::spawnRadius)
      .Field("despawnRadius", &T::despawnRadius)
      .Field("minSpawnDistance", &T::minSpawnDistance)
      .Field("viewDistance", &T::viewDistance)
      .Field("playerHalfLength", &T::playerHalfLength)
      .Field("playerHalfWidth", &T::playerHalfWidth)
      .Field("stuckSeconds", &T::stuckSeconds)
      .Field("hazardSeconds", &T::hazardSeconds)
      .Field("yieldSeconds", &T::yieldSeconds)
      .Field("speedSpread", &T::speedSpread)
      .Field("carCount", &T::alive_)
      .Field("stuckRemovals", &T::stuckRemovals_)
      .Op("SetDensity", &T::SetDensity)
      .Op("ClearTrafficWithin", &T::ClearTrafficWithin)
      .Op("DisableWaypointsWithin", &T::DisableWaypointsWithin)
      .Op("EnableAllWaypoints", &T::EnableAllWaypoints);
}

}  // namespace traffic
