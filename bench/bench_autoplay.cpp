// The career autoplay as a whole-game benchmark: one job from the main menu to the passed level
// (seed 1, ABU DHABI to DUBAI), headless. Prints the wall time against the game time it played
// (the speed-up of a headless run), the gameplay scene's frame cost split into logic and physics
// (median and 99th percentile over every frame of the level) and the cost of loading the level.
// Also the level left standing on its opening screen, a tenth of a minute at a time.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "BenchConfig.h"
#include "BenchGame.h"
#include "app/RunLimits.h"
#include "app/autoplay/AutoplayCatalog.h"
#include "app/example/ExampleComponents.h"
#include "app/script/ScriptContext.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLibrary.h"

namespace {

constexpr const char* kMenuScene = "MainMenu";
constexpr const char* kLevelScene = "CarrerMode";

using bench_game::Game;
using bench_game::Percentile;
using bench_game::ScratchFolder;

// Every frame of the level: its whole cost and the physics steps' share.
struct FrameCosts {
  std::vector<double> logic, physics;
  double loadFrame = 0.0;  // the frame that built the level
};

void BM_CareerAutoplayRoute(benchmark::State& state) {
  for (auto _ : state) {
    ScratchFolder folder;
    Game game(folder.path);
    engine::Engine& e = game.engine;
    if (!e.scenes().LoadNow(kMenuScene)) return state.SkipWithError("no MainMenu scene");
    std::ostringstream out, err;
    app::ScriptContext session(e, app::RunLimits{});
    FrameCosts costs;
    int steps = e.physics().stepCount();
    int loads = e.scenes().loadCount();
    session.onFrame = [&](double milliseconds) {
      const int stepped = e.physics().stepCount() - steps;
      steps += stepped;
      if (e.scenes().loadCount() != loads) {
        loads = e.scenes().loadCount();
        costs.loadFrame = milliseconds;
        return;
      }
      if (e.scenes().activeSceneName() != kLevelScene) return;
      // The engine keeps the last step's cost; a frame runs at most a step or two of 0.02 s.
      const double physics = stepped > 0 ? stepped * static_cast<double>(e.physics().lastStepMilliseconds()) : 0.0;
      costs.physics.push_back(physics);
      costs.logic.push_back(std::max(0.0, milliseconds - physics));
    };
    const auto begin = std::chrono::steady_clock::now();
    const int code = app::AutoplayCatalog::Run("career", 1, session, out, err);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (code != 0) return state.SkipWithError(("the autoplay failed: " + err.str()).c_str());

    const double played = session.GameSeconds();
    state.counters["wall_s"] = wall;
    state.counters["game_s"] = played;
    state.counters["speedup"] = wall > 0.0 ? played / wall : 0.0;
    state.counters["frames"] = static_cast<double>(session.framesRun());
    state.counters["logic_ms_p50"] = Percentile(costs.logic, 0.5);
    state.counters["logic_ms_p99"] = Percentile(costs.logic, 0.99);
    state.counters["physics_ms_p50"] = Percentile(costs.physics, 0.5);
    state.counters["physics_ms_p99"] = Percentile(costs.physics, 0.99);
    state.counters["load_frame_ms"] = costs.loadFrame;
  }
}
BENCHMARK(BM_CareerAutoplayRoute)->Iterations(1)->Unit(benchmark::kSecond);

// Loading the level on its own: reading, checking and building the generated career region.
void BM_CareerSceneLoad(benchmark::State& state) {
  ScratchFolder folder;
  Game game(folder.path);
  for (auto _ : state) {
    if (!game.engine.scenes().LoadNow(kLevelScene)) return state.SkipWithError("the CarrerMode scene cannot be loaded");
  }
}
BENCHMARK(BM_CareerSceneLoad)->Unit(benchmark::kMillisecond);

// The career level left standing on its opening screen for a minute of game time (3,600 frames
// of 1/60 s), as `--headless --scene CarrerMode --frames 3600` runs it: the mean frame cost of
// each tenth of the minute. A level whose frames cost more the longer it stands keeps something
// per frame that it never lets go.
void BM_CareerLevelStandingIdle(benchmark::State& state) {
  constexpr int kFrames = 3600, kSlices = 10;
  for (auto _ : state) {
    ScratchFolder folder;
    Game game(folder.path);
    engine::Engine& e = game.engine;
    if (!e.scenes().LoadNow(kLevelScene)) return state.SkipWithError("the CarrerMode scene cannot be loaded");
    std::vector<double> slice(kSlices, 0.0);
    for (int frame = 0; frame < kFrames; ++frame) {
      const auto begin = std::chrono::steady_clock::now();
      e.Frame(1.0f / 60.0f);
      slice[static_cast<size_t>(frame * kSlices / kFrames)] +=
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    }
    for (int i = 0; i < kSlices; ++i)
      state.counters["ms_per_frame_" + std::to_string(i * kFrames / kSlices)] =
          slice[static_cast<size_t>(i)] * kSlices / kFrames;
    state.counters["objects"] = static_cast<double>(e.world().objectCount());
    state.counters["routines"] = static_cast<double>(e.world().routines().count());
    state.counters["scheduled_calls"] = static_cast<double>(e.world().calls().pending());
  }
}
BENCHMARK(BM_CareerLevelStandingIdle)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
