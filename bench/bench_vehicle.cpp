// Cost of the physics step with buses driving on a road mesh: 1, 4 and 20 city buses (13 t, four
// raycast wheels each) at part throttle on a triangle-mesh road (engine::MeshCollider), and the
// cost per bus. The step includes everything the engine does per step: the vehicles' wheel rays,
// suspension, tyre forces and drive, Bullet's solver, and the write-back to the transforms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "BenchConfig.h"
#include "engine/Engine.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleWheel.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kRoadLength = 3000.0f;  // metres along +z
constexpr float kRoadWidth = 120.0f;    // metres, room for 20 buses abreast
constexpr float kCell = 10.0f;          // the mesh's grid, metres
constexpr float kLaneSpacing = 5.5f;
constexpr int kStepsPerRun = 1500;  // 30 s of driving, then the buses are put back

// A flat road of kCell squares, two triangles each, facing up.
std::shared_ptr<engine::Mesh> RoadMesh() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "BenchRoad";
  const int across = static_cast<int>(kRoadWidth / kCell);
  const int along = static_cast<int>(kRoadLength / kCell);
  for (int j = 0; j <= along; ++j)
    for (int i = 0; i <= across; ++i)
      mesh->positions.emplace_back(-kRoadWidth * 0.5f + i * kCell, 0.0f, -50.0f + j * kCell);
  const auto at = [across](int i, int j) { return static_cast<std::uint32_t>(j * (across + 1) + i); };
  for (int j = 0; j < along; ++j)
    for (int i = 0; i < across; ++i) {
      mesh->indices.insert(mesh->indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j)});
      mesh->indices.insert(mesh->indices.end(), {at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
    }
  return mesh;
}

vehicle::VehicleController& AddBus(engine::World& world) {
  engine::GameObject& bus = world.CreateObject("Bus");
  auto& box = bus.AddComponent<engine::BoxCollider>();
  box.size = glm::vec3(2.55f, 2.8f, 12.0f);
  box.center = glm::vec3(0, 1.75f, 0);
  bus.AddComponent<engine::Rigidbody>().mass = 13000.0f;
  auto& controller = bus.AddComponent<vehicle::VehicleController>();
  controller.engineRunning = true;
  const glm::vec3 mounts[] = {
      {-1.055f, 0.62f, 3.3f}, {1.055f, 0.62f, 3.3f}, {-1.055f, 0.62f, -2.6f}, {1.055f, 0.62f, -2.6f}};
  for (int w = 0; w < 4; ++w) {
    engine::GameObject& wheel = world.CreateObject("Wheel", &bus.transform());
    wheel.transform().SetLocalPosition(mounts[w]);
    auto& vw = wheel.AddComponent<vehicle::VehicleWheel>();
    vw.steer = w < 2;
    vw.powered = w >= 2;
  }
  return controller;
}

struct Road {
  engine::Engine e{QuietConfig()};
  std::vector<vehicle::VehicleController*> buses;

  explicit Road(int count) {
    engine::World& w = e.world();
    engine::GameObject& road = w.CreateObject("Road");
    road.AddComponent<engine::MeshCollider>().SetMesh(RoadMesh());
    for (int k = 0; k < count; ++k) buses.push_back(&AddBus(w));
    Restart();
    // Settled on their springs before the clock runs.
    for (int s = 0; s < 50; ++s) e.physics().Step(kStep);
  }

  // Every bus back at the start of its lane, at rest, throttle half open with a slight weave.
  void Restart() {
    for (size_t k = 0; k < buses.size(); ++k) {
      vehicle::VehicleController& bus = *buses[k];
      const float x = (static_cast<float>(k) - 0.5f * static_cast<float>(buses.size() - 1)) * kLaneSpacing;
      bus.transform().SetPosition(glm::vec3(x, 0.05f, 0.0f));
      bus.transform().SetRotation(glm::quat(1, 0, 0, 0));
      bus.body()->SetVelocity(glm::vec3(0.0f));
      bus.body()->SetAngularVelocity(glm::vec3(0.0f));
      bus.controls.throttle = 0.5f;
      bus.controls.steer = k % 2 == 0 ? 0.02f : -0.02f;
    }
  }
};

void BM_VehicleStepOnRoadMesh(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Road road(count);
  engine::PhysicsWorld& physics = road.e.physics();
  int steps = 0;
  float fastest = 0.0f;
  for (auto _ : state) {
    if (++steps % kStepsPerRun == 0) road.Restart();
    physics.Step(kStep);
  }
  for (const auto* bus : road.buses) fastest = std::max(fastest, bus->speed);
  state.counters["buses"] = count;
  state.counters["kmh_at_end"] = fastest;
  state.counters["per_step"] =
      benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["per_bus"] = benchmark::Counter(
      static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VehicleStepOnRoadMesh)->Arg(1)->Arg(4)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
