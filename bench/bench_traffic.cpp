// Cost of the road traffic in the career level: the level's frame, split into logic and physics,
// with 0, 20, 100 and 500 traffic cars around the player's bus at its departure station (median
// and 99th percentile over 20 s of play, and the cost per car over the level without traffic).
// The cars drive, follow, queue and give way as in play; 500 cars need the wider ring of roads
// that the level's 260 m radius does not hold, so that run spreads them over 2.5 km.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchConfig.h"
#include "BenchGame.h"
#include "app/example/ExampleComponents.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLibrary.h"
#include "packages/traffic/TrafficSystem.h"

namespace {

using bench_game::Game;
using bench_game::Percentile;
using bench_game::ScratchFolder;

struct Costs {
  double logic50 = 0, logic99 = 0, physics50 = 0, physics99 = 0, cars = 0;
};

constexpr float kFrame = 1.0f / 60.0f;

Costs Measure(int cars) {
  ScratchFolder folder;
  Game game(folder.path);
  engine::Engine& e = game.engine;
  Costs costs;
  if (!e.scenes().LoadNow("CarrerMode")) return costs;
  e.RunFrames(3 * 60, kFrame);  // the level starts, the bus stands at its departure
  traffic::TrafficSystem* t = traffic::TrafficSystem::Instance.Get();
  if (t == nullptr) return costs;
  if (cars > 200) {
    t->spawnRadius = 2500.0f;
    t->despawnRadius = 2600.0f;
  }
  t->SetDensity(cars);
  e.RunFrames(20 * 60, kFrame);  // the roads fill and settle
  std::vector<double> logic, physics;
  double carFrames = 0.0;
  for (int frame = 0; frame < 20 * 60; ++frame) {
    const int steps = e.physics().stepCount();
    const auto begin = std::chrono::steady_clock::now();
    e.Frame(kFrame);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    const int stepped = e.physics().stepCount() - steps;
    const double p = stepped * static_cast<double>(e.physics().lastStepMilliseconds());
    physics.push_back(p);
    logic.push_back(std::max(0.0, ms - p));
    carFrames += t->carCount();
  }
  costs.logic50 = Percentile(logic, 0.5);
  costs.logic99 = Percentile(logic, 0.99);
  costs.physics50 = Percentile(physics, 0.5);
  costs.physics99 = Percentile(physics, 0.99);
  costs.cars = carFrames / (20.0 * 60.0);
  return costs;
}

void BM_CareerTraffic(benchmark::State& state) {
  const int cars = static_cast<int>(state.range(0));
  static Costs empty;
  static bool haveEmpty = false;
  for (auto _ : state) {
    if (!haveEmpty) {
      empty = Measure(0);
      haveEmpty = true;
    }
    const Costs c = cars == 0 ? empty : Measure(cars);
    state.counters["cars"] = c.cars;
    state.counters["logic_ms_p50"] = c.logic50;
    state.counters["logic_ms_p99"] = c.logic99;
    state.counters["physics_ms_p50"] = c.physics50;
    state.counters["physics_ms_p99"] = c.physics99;
    const double frame = c.logic50 + c.physics50 - empty.logic50 - empty.physics50;
    state.counters["traffic_ms_p50"] = frame;
    state.counters["us_per_car"] = c.cars > 0 ? 1000.0 * frame / c.cars : 0.0;
  }
}
BENCHMARK(BM_CareerTraffic)->Arg(0)->Arg(20)->Arg(100)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
