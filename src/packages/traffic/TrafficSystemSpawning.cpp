// Cars in and out: the traffic keeps its density around the player's vehicle, making cars where
// the player cannot see them appear and taking away those that drove off, stood stuck or ended up
// inside another, again only out of the player's view. Car objects are kept for reuse.

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/traffic/TrafficVehicle.h"

namespace traffic {

namespace {

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

constexpr int kSpawnTries = 8;            // places tried per step while the roads are short of cars
constexpr float kNearbyRefresh = 25.0f;   // metres the player moves before the places are gathered again
constexpr float kSpawnClearance = 10.0f;  // metres of free lane around a new car, beyond both cars
constexpr float kOverlapCell = 10.0f;     // metres, of the grid the overlap check sorts cars into

}  // namespace

void TrafficSystem::KeepDensity() {
  if (!player_.present) return;
  for (size_t i = 0; i < cars_.size(); ++i) {
    Car& car = cars_[i];
    if (!car.alive) continue;
    const bool stuck = car.heldTime > stuckSeconds || car.overlapping;
    const float distance = glm::length(Flat(car.position - player_.position));
    const bool over = alive_ > density;
    if (!stuck && distance <= despawnRadius && !(over && distance > minSpawnDistance)) continue;
    // Only out of view; but a car stuck for twice the time goes even in view, so that nothing
    // waits on it for ever (the player's vehicle standing behind a car that waits for it).
    if (InView(car.position) && !(car.heldTime > 2.0f * stuckSeconds)) continue;
    if (stuck) ++stuckRemovals_;
    Remove(static_cast<int>(i));
  }
  if (glm::length(Flat(player_.position - nearbyCentre_)) > kNearbyRefresh || nearbyRadius_ != spawnRadius) {
    network_.SamplesWithin(player_.position, spawnRadius, nearby_);
    nearbyCentre_ = player_.position;
    nearbyRadius_ = spawnRadius;
  }
  for (int tries = 0; alive_ < density && tries < kSpawnTries; ++tries) TrySpawn();
}

bool TrafficSystem::TrySpawn() {
  if (nearby_.empty()) return false;
  // The nearer of two places drawn (and not too near): the roads close around the player fill
  // more densely than the ring's far edge, where cars would only drive out of range again.
  const auto draw = [this]() -> const LaneNetwork::Sample& {
    return network_.samples()[static_cast<size_t>(
        nearby_[static_cast<size_t>(random_.Range(0, static_cast<int>(nearby_.size())))])];
  };
  const auto away = [this](const LaneNetwork::Sample& s) { return glm::length(Flat(s.position - player_.position)); };
  const LaneNetwork::Sample& first = draw();
  const LaneNetwork::Sample& second = draw();
  const LaneNetwork::Sample& nearer = away(first) <= away(second) ? first : second;
  const LaneNetwork::Sample& farther = &nearer == &first ? second : first;
  const LaneNetwork::Sample& sample = away(nearer) >= minSpawnDistance ? nearer : farther;
  const int models = std::max<int>(1, static_cast<int>(carPrefabs.size()));
  const int model = models > 1 ? random_.Range(0, models) : 0;
  const float distance = glm::length(Flat(sample.position - player_.position));
  if (distance < minSpawnDistance || distance > spawnRadius) return false;
  if (IsDisabledAt(sample.position) || InView(sample.position)) return false;
  const float length = static_cast<size_t>(model) < carSizes.size() ? carSizes[static_cast<size_t>(model)].z : 4.5f;
  if (!RoomAt(sample.lane, sample.s, length)) return false;
  MakeCar(model, sample.lane, sample.s);
  return true;
}

bool TrafficSystem::RoomAt(int lane, float s, float length) const {
  const glm::vec3 at = network_.PointAt(lane, s);
  for (const Car& car : cars_) {
    if (!car.alive) continue;
    if (car.lane == lane && std::fabs(car.s - s) < car.length + length + kSpawnClearance) return false;
    // Another lane's car right there: beside it on a lane next to this one, or anywhere near on
    // a junction's lane crossing it.
    const float apart = glm::length(Flat(car.position - at));
    if (apart < 0.5f * (car.width + 1.8f) + 0.8f) return false;
    if (network_.lane(car.lane).junction >= 0 && apart < 0.5f * (car.length + length) + 2.0f) return false;
  }
  return true;
}

int TrafficSystem::SpawnCar(int lane, float s, int model, float speed) {
  if (lane < 0 || lane >= network_.laneCount()) return -1;
  const int models = std::max<int>(1, static_cast<int>(carPrefabs.size()));
  model = std::clamp(model, 0, models - 1);
  const float length = static_cast<size_t>(model) < carSizes.size() ? carSizes[static_cast<size_t>(model)].z : 4.5f;
  if (!RoomAt(lane, s, length)) return -1;
  const int index = MakeCar(model, lane, s);
  if (speed >= 0.0f) cars_[static_cast<size_t>(index)].speed = speed;
  return index;
}

engine::GameObject* TrafficSystem::TakeObject(int model) {
  if (pool_.size() < static_cast<size_t>(model) + 1) pool_.resize(static_cast<size_t>(model) + 1);
  auto& spare = pool_[static_cast<size_t>(model)];
  while (!spare.empty()) {
    engine::GameObject* object = spare.back().Get();
    spare.pop_back();
    if (object != nullptr) {
      object->SetActive(true);
      return object;
    }
  }
  engine::Transform* holder = &transform();
  if (engine::Transform* cars = transform().Find("Cars")) {
    holder = cars;
  } else {
    holder = &world().CreateObject("Cars", &transform()).transform();
  }
  engine::GameObject* object = nullptr;
  if (static_cast<size_t>(model) < carPrefabs.size()) {
    std::vector<engine::LoadError> errors;
    object = engine().loader().InstantiatePrefab(carPrefabs[static_cast<size_t>(model)], holder, errors);
    if (object == nullptr || !errors.empty()) {
      engine().log().Warning("traffic: cannot make car '" + carPrefabs[static_cast<size_t>(model)] + "'");
      if (object != nullptr) world().Destroy(*object);
      object = nullptr;
    }
  }
  if (object == nullptr) object = &world().CreateObject("Car", holder);
  object->SetName("Car" + std::to_string(serial_++));
  object->SetTag(carTag);
  const glm::vec3 size = static_cast<size_t>(model) < carSizes.size() ? carSizes[static_cast<size_t>(model)]
                                                                      : glm::vec3(1.8f, 1.45f, 4.5f);
  auto& body = object->AddComponent<engine::Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  body.mass = 1200.0f;
  auto& box = object->AddComponent<engine::BoxCollider>();
  box.size = size;
  box.center = glm::vec3(0.0f, size.y * 0.5f, 0.0f);
  auto& vehicle = object->AddComponent<TrafficVehicle>();
  vehicle.hitBy = playerTag;
  for (const auto& [part, lamps] : {std::pair{leftLampPart, &vehicle.leftLamps}, {rightLampPart, &vehicle.rightLamps}})
    if (engine::Transform* found = object->transform().Find(part))
      if (auto* renderer = found->gameObject().GetComponent<engine::Renderer>()) lamps->emplace_back(renderer);
  vehicle.OnEnable();  // lamps off from the start
  return object;
}

int TrafficSystem::MakeCar(int model, int lane, float s) {
  size_t slot = 0;
  while (slot < cars_.size() && cars_[slot].alive) ++slot;
  if (slot == cars_.size()) cars_.emplace_back();
  Car& car = cars_[slot];
  car = Car{};
  car.alive = true;
  car.id = nextId_++;
  car.model = model;
  car.lane = lane;
  car.s = s;
  const glm::vec3 size = static_cast<size_t>(model) < carSizes.size() ? carSizes[static_cast<size_t>(model)]
                                                                      : glm::vec3(1.8f, 1.45f, 4.5f);
  car.width = size.x;
  car.length = size.z;
  car.wanted = 1.0f + random_.Range(-speedSpread, speedSpread);
  const LaneNetwork::Lane& l = network_.lane(lane);
  car.speed = 0.8f * std::min(l.speed * car.wanted, l.bendSpeed);
  engine::GameObject* object = TakeObject(model);
  car.object = object;
  car.vehicle = object->GetComponent<TrafficVehicle>();
  if (!paints.empty() && !paintPart.empty()) {
    if (paintMaterials_.size() != paints.size()) paintMaterials_.assign(paints.size(), nullptr);
    const size_t paint = static_cast<size_t>(random_.Range(0, static_cast<int>(paints.size())));
    if (engine::Transform* part = object->transform().Find(paintPart))
      if (auto* renderer = part->gameObject().GetComponent<engine::MeshRenderer>()) {
        if (!paintMaterials_[paint]) {
          // One material per paint, shared by every car in it.
          const auto& base = renderer->sharedMaterial();
          paintMaterials_[paint] =
              base ? std::make_shared<engine::Material>(*base) : std::make_shared<engine::Material>();
          paintMaterials_[paint]->color = paints[paint];
          paintMaterials_[paint]->SetFloat("_Shine", 0.8f);  // glossy, as the level's parked cars
        }
        renderer->SetSharedMaterial(paintMaterials_[paint]);
      }
  }
  car.plan.clear();
  Extend(car);
  Place(car);
  ++alive_;
  return static_cast<int>(slot);
}

void TrafficSystem::Remove(int index) {
  Car& car = cars_[static_cast<size_t>(index)];
  if (!car.alive) return;
  car.alive = false;
  --alive_;
  if (engine::GameObject* object = car.object.Get()) {
    object->SetActive(false);
    if (pool_.size() < static_cast<size_t>(car.model) + 1) pool_.resize(static_cast<size_t>(car.model) + 1);
    pool_[static_cast<size_t>(car.model)].emplace_back(object);
  }
  car.object = nullptr;
  car.vehicle = nullptr;
}

void TrafficSystem::RemoveOverlaps() {
  // Cars sorted into a coarse grid; two whose middles are closer than half the shorter one sit
  // in each other, and the later of them leaves.
  std::unordered_map<std::int64_t, std::vector<int>> grid;
  const auto key = [](int x, int z) { return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z); };
  for (size_t i = 0; i < cars_.size(); ++i) {
    Car& car = cars_[i];
    if (!car.alive) continue;
    car.overlapping = NearPlayer(car.position, 0.0f);
    const int cx = static_cast<int>(std::floor(car.position.x / kOverlapCell));
    const int cz = static_cast<int>(std::floor(car.position.z / kOverlapCell));
    for (int x = cx - 1; x <= cx + 1; ++x)
      for (int z = cz - 1; z <= cz + 1; ++z) {
        const auto found = grid.find(key(x, z));
        if (found == grid.end()) continue;
        for (int other : found->second) {
          const Car& o = cars_[static_cast<size_t>(other)];
          if (glm::length(Flat(o.position - car.position)) < 0.5f * std::min(o.length, car.length))
            car.overlapping = true;
        }
      }
    grid[key(cx, cz)].push_back(static_cast<int>(i));
  }
}

}  // namespace traffic
