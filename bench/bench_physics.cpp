// Cost of one physics step in a level-sized scene: 200 trigger zones (stops, signals, activity
// zones) on a ground slab and 20 bodies driving through them, with a component on every zone
// receiving the trigger callbacks. Also the cost of a ray, as vehicles and AI drivers cast many.

#include <benchmark/benchmark.h>

#include <vector>

#include "BenchConfig.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kZonesAlong = 20;
constexpr int kZonesAcross = 10;
constexpr float kSpacing = 4.0f;  // metres between zone centres
constexpr int kBodies = 20;
constexpr float kSpeed = 8.0f;  // m/s along +x
constexpr int kStepsPerLap = static_cast<int>(kZonesAlong * kSpacing / (kSpeed * kStep));

struct ZoneCounter : engine::Component {
  long stays = 0;
  void OnTriggerStay(engine::Collider&) override { ++stays; }
};

struct Level {
  engine::Engine e{QuietConfig()};
  std::vector<engine::Rigidbody*> bodies;
  std::vector<ZoneCounter*> zones;

  Level() {
    engine::World& w = e.world();
    engine::GameObject& ground = w.CreateObject("Ground");
    ground.transform().SetPosition(glm::vec3(40, -0.5f, 20));
    ground.AddComponent<engine::BoxCollider>().size = glm::vec3(200, 1, 100);
    for (int i = 0; i < kZonesAlong; ++i)
      for (int j = 0; j < kZonesAcross; ++j) {
        engine::GameObject& zone = w.CreateObject("Zone");
        zone.transform().SetPosition(glm::vec3(i * kSpacing, 1.0f, j * kSpacing));
        auto& box = zone.AddComponent<engine::BoxCollider>();
        box.size = glm::vec3(2.5f, 2.0f, 2.5f);
        box.isTrigger = true;
        zones.push_back(&zone.AddComponent<ZoneCounter>());
      }
    for (int k = 0; k < kBodies; ++k) {
      engine::GameObject& bus = w.CreateObject("Bus");
      bus.AddComponent<engine::SphereCollider>().radius = 0.5f;
      auto& rb = bus.AddComponent<engine::Rigidbody>();
      rb.useGravity = false;
      bodies.push_back(&rb);
    }
    Restart();
  }

  // Puts every body back at the start of its lane, driving along it.
  void Restart() {
    for (int k = 0; k < kBodies; ++k) {
      bodies[k]->transform().SetPosition(glm::vec3(-2.0f, 1.0f, (k % kZonesAcross) * kSpacing + (k / kZonesAcross)));
      bodies[k]->SetVelocity(glm::vec3(kSpeed, 0, 0));
    }
  }

  long Stays() const {
    long total = 0;
    for (const ZoneCounter* z : zones) total += z->stays;
    return total;
  }
};

void BM_PhysicsStepWithTriggerZones(benchmark::State& state) {
  Level level;
  engine::PhysicsWorld& physics = level.e.physics();
  physics.Step(kStep);
  int steps = 0;
  for (auto _ : state) {
    // Every lap (500 steps) the bodies are put back: part of the measured cost, as small as a
    // script teleporting a bus.
    if (++steps % kStepsPerLap == 0) level.Restart();
    physics.Step(kStep);
  }
  state.counters["zones"] = kZonesAlong * kZonesAcross;
  state.counters["bodies"] = kBodies;
  state.counters["stays_per_step"] = static_cast<double>(level.Stays()) / (steps + 1);
  state.counters["per_step"] =
      benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsStepWithTriggerZones)->Unit(benchmark::kMicrosecond);

void BM_RaycastAcrossTheLevel(benchmark::State& state) {
  Level level;
  engine::PhysicsWorld& physics = level.e.physics();
  physics.Step(kStep);
  engine::RaycastHit hit;
  float x = 0.0f;
  for (auto _ : state) {
    x = x > 70.0f ? 0.0f : x + 0.37f;
    benchmark::DoNotOptimize(physics.Raycast(glm::vec3(x, 5, 10), glm::vec3(0, -1, 0), 10.0f, hit));
  }
  state.counters["per_ray"] =
      benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaycastAcrossTheLevel)->Unit(benchmark::kNanosecond);

}  // namespace
