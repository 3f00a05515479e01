// A headless race: N computer-driven city buses (4, 8, 16) round a closed circuit of about 2.9 km
// (two 1 km straights, 150 m half-circle bends, 20 m of road), every one on the same physics, each
// racing with passing, the race line and recovery on, their skills spread for a close race. One
// benchmark iteration is 180 simulated seconds (a lap and a bit) of the whole engine frame (the drivers, the
// vehicles' wheel rays and forces, the solver). Counters: the real-time factor `speedup`
// (simulated seconds per wall second), the frame's cost in ms (`ms_p50`, `ms_p99`), the process's
// peak memory `peak_mb` (VmHWM, so it includes the earlier, smaller races), and what the racers did:
// passes, back-outs and resets (racers put back on their path), in all, and the distance the
// average bus covered (`km_each`) at its mean speed (`kmh_mean`).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "BenchConfig.h"
#include "BenchGame.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "packages/vehicle/ComputerDriver.h"
#include "packages/vehicle/VehicleController.h"
#include "support/RaceCircuit.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kRaceSeconds = 180.0f;
constexpr float kRowSpacing = 16.0f;  // metres between grid rows
constexpr float kGridLane = 2.6f;     // metres each side of the centre line on the grid
constexpr float kTopTarget = 88.0f;   // km/h the best racer aims for on a straight

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0.0;
}

struct Race {
  engine::Engine e{QuietConfig()};
  race_circuit::Circuit circuit = race_circuit::Stadium(1000.0f, 150.0f, 10.0f, 10.0f);
  std::vector<vehicle::ComputerDriver*> drivers;

  explicit Race(int count) {
    engine::World& world = e.world();
    race_circuit::AddGround(world, circuit);
    // A grid two abreast on the first straight, the front row 300 m up it.
    for (int k = 0; k < count; ++k) {
      const float metres = 300.0f - kRowSpacing * static_cast<float>(k / 2);
      const float lane = k % 2 == 0 ? -kGridLane : kGridLane;
      glm::vec3 way;
      const glm::vec3 at = race_circuit::PointAt(circuit, metres, &way);
      auto& bus = race_circuit::AddBus(world, "Racer" + std::to_string(k), at + glm::vec3(way.z, 0, -way.x) * lane,
                                       glm::degrees(std::atan2(way.x, way.z)));
      bus.gameObject().SetTag("Racer");
      auto& driver = race_circuit::AddRacer(bus, circuit, kTopTarget, 0.0f);
      // The ones at the back are the better drivers, so they have someone to pass.
      driver.skill = 0.85f + 0.15f * static_cast<float>(k) / static_cast<float>(std::max(1, count - 1));
      driver.laneOffset = lane;
      driver.currentWaypoint = race_circuit::WaypointAfter(circuit, metres);
      drivers.push_back(&driver);
    }
    // Settled on their springs before the clock runs.
    for (auto* d : drivers) d->StopDriving();
    e.RunFrames(50, kStep);
    for (auto* d : drivers) d->StartDriving();
  }
};

void BM_Race(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Race race(count);
  const int frames = static_cast<int>(kRaceSeconds / kStep);
  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(frames) * 2);
  double wall = 0.0;
  double simulated = 0.0;
  double driven = 0.0;  // metres, all the buses
  std::vector<glm::vec3> last;
  for (const auto* d : race.drivers) last.push_back(d->transform().position());
  for (auto _ : state) {
    for (int f = 0; f < frames; ++f) {
      const auto t0 = std::chrono::steady_clock::now();
      race.e.RunFrames(1, kStep);
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      ms.push_back(took * 1000.0);
      wall += took;
      for (size_t k = 0; k < race.drivers.size(); ++k) {
        const glm::vec3 p = race.drivers[k]->transform().position();
        driven += glm::length(p - last[k]);
        last[k] = p;
      }
    }
    simulated += kRaceSeconds;
  }
  int passes = 0, recoveries = 0, resets = 0;
  for (const auto* d : race.drivers) {
    passes += d->passes;
    recoveries += d->recoveries;
    resets += d->resets;
  }
  state.counters["buses"] = count;
  state.counters["speedup"] = wall > 0.0 ? simulated / wall : 0.0;
  state.counters["ms_p50"] = bench_game::Percentile(ms, 0.5);
  state.counters["ms_p99"] = bench_game::Percentile(ms, 0.99);
  state.counters["peak_mb"] = PeakMegabytes();
  state.counters["passes"] = passes;
  state.counters["backouts"] = recoveries;
  state.counters["resets"] = resets;
  // The race is real: how far the average bus got, and how fast it went on average.
  state.counters["km_each"] = driven / 1000.0 / count;
  state.counters["kmh_mean"] = simulated > 0.0 ? driven / count / simulated * 3.6 : 0.0;
}
BENCHMARK(BM_Race)->Arg(4)->Arg(8)->Arg(16)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
