// Drawing the street: frame time (median and 99th percentile) and frames per second of the
// Showcase scene at 1280x720 through the game's own window and GL renderer, peak memory, and the
// time from starting busgame to its first frame on disk (BUSGAME_BENCH_STARTUP_SCENE names another
// scene for that, BUSGAME_BENCH_STARTUP=0 leaves it out). Without a display it draws on SDL's
// offscreen driver; bench/run runs it once offscreen and once under xvfb-run, and the career
// level (BUSGAME_BENCH_SCENE=CarrerMode) offscreen. BUSGAME_BENCH_SECTIONS=all switches every
// scenery section of the scene (the children of Sections) on, as a level without scene activation
// would have them; by default the sections stay as the level switches them (the departure's only).
//
// If there is no Showcase scene yet, a stand-in of a few hundred kit meshes is drawn instead (the
// figures say which). BM_RenderStreet/5000 draws the same frames in rain: 5,000 rain particles
// falling round the camera, drawn as one batch of billboards (it leaves the start-up out).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchConfig.h"
#include "app/WindowedRunner.h"
#include "app/example/ExampleComponents.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLibrary.h"
#include "game/art/KitMeshes.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 300;
constexpr int kStartUpRuns = 3;
constexpr const char* kDefaultScene = "Showcase";

// The scene drawn: BUSGAME_BENCH_SCENE (e.g. CarrerMode, at its departure station), else Showcase.
std::string SceneToDraw() {
  const char* scene = std::getenv("BUSGAME_BENCH_SCENE");
  return scene != nullptr && *scene != '\0' ? scene : kDefaultScene;
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

double PeakMegabytes(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const size_t index = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
  return values[index];
}

// A street's worth of kit meshes in rows either side of a road, seen from a chase-camera height.
void BuildStandIn(engine::Engine& e) {
  engine::World& world = e.world();
  engine::GameObject& camera = world.CreateObject("Camera");
  camera.AddComponent<engine::Camera>().farClipPlane = 400.0f;
  camera.transform().SetPosition({0.0f, 6.0f, -20.0f});
  camera.transform().SetEulerAngles({12.0f, 0.0f, 0.0f});
  engine::GameObject& sun = world.CreateObject("Sun");
  sun.AddComponent<engine::Light>();
  sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
  world.CreateObject("Environment").AddComponent<engine::Environment>();
  const std::vector<std::shared_ptr<engine::Mesh>> kit = game::art::StandardMeshes();
  size_t made = 0;
  for (int row = 0; row < 40; ++row)
    for (int side = -4; side <= 4; ++side) {
      if (side == 0) continue;
      engine::GameObject& o = world.CreateObject("Prop" + std::to_string(made));
      o.AddComponent<engine::MeshRenderer>().mesh = kit[made % kit.size()];
      o.transform().SetPosition({side * 9.0f, 0.0f, row * 12.0f});
      ++made;
    }
}

std::string BusgamePath() {
  // bench/bench_render sits next to src/busgame in the same build folder.
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return (self.parent_path().parent_path() / "src" / "busgame").string();
}

// Wall-clock seconds of one `busgame --screenshot --at 0` from fork to exit, or < 0 on failure.
double TimeToFirstFrame(const std::string& busgame, const std::string& scene, const std::string& shot) {
  const std::string dataDir = "/tmp/busgame-bench/start-up";
  const auto started = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    // Its own lines (the screenshot's, the sound driver's) would break up the figures.
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execl(busgame.c_str(), busgame.c_str(), "--scene", scene.c_str(), "--screenshot", shot.c_str(), "--at", "0",
          "--data-dir", dataDir.c_str(), "--log-level", "off", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
  return std::chrono::duration<double>(Clock::now() - started).count();
}

// Rain of `particles` drops round the first camera, as the bus carries it in a rain zone.
void AddRain(engine::Engine& e, int particles) {
  engine::World& w = e.world();
  engine::Camera* camera = w.FindObjectOfType<engine::Camera>();
  engine::GameObject& rain = w.CreateObject("BenchRain", camera != nullptr ? &camera->transform() : nullptr);
  rain.SetActive(false);
  auto& system = rain.AddComponent<engine::ParticleSystem>();
  system.maxParticles = particles;
  system.lifetime = 0.9f;
  system.emissionRate = static_cast<float>(particles) / system.lifetime * 1.05f;
  system.boxCenter = {0, 6, 12};
  system.boxSize = {40, 2, 40};
  system.velocity = {0.6f, -12, 0};
  system.size = 0.025f;
  system.stretch = 0.05f;
  rain.SetActive(true);
}

void BM_RenderStreet(benchmark::State& state) {
  const int rain = static_cast<int>(state.range(0));
  engine::Engine e(QuietConfig());
  game::RegisterGameComponents(e.registry());
  app::RegisterExampleComponents(e.registry());  // the showcase's orbiting camera
  game::StartGame(e);
  e.device().screenWidth = kWidth;
  e.device().screenHeight = kHeight;
  app::WindowSettings settings;
  settings.offscreen = !IsSet("SDL_VIDEODRIVER") && !IsSet("DISPLAY");
  settings.sound = false;
  settings.pauseOnFocusLoss = false;
  settings.vsync = false;
  std::vector<double> frameMs;
  std::string sceneName;
  {
    app::WindowedRunner window(e, settings);
    std::string error;
    if (!window.Open(error)) {
      game::StopGame(e);
      state.SkipWithError(("no window: " + error).c_str());
      return;
    }
    const std::string scene = SceneToDraw();
    const bool loaded = e.scenes().HasScene(scene) && e.scenes().LoadNow(scene);
    if (!loaded) BuildStandIn(e);
    sceneName = loaded ? scene : "stand-in street (" + scene + " did not load)";
    if (engine::GameObject* sections = loaded ? e.world().FindByPath("Sections") : nullptr) {
      const bool all = IsSet("BUSGAME_BENCH_SECTIONS") && std::string(std::getenv("BUSGAME_BENCH_SECTIONS")) == "all";
      if (all)
        for (engine::Transform* section : sections->transform().children()) section->gameObject().SetActive(true);
      sceneName += all ? ", every section on" : ", sections as the level switches them";
    }
    // A driving level opens on its loading cover and its job board, both opaque, and the frames
    // behind them cost little; the figure wanted is the driving screen, so the bench keeps only
    // the driving panels of the canvas on (BUSGAME_BENCH_VIEW=as-is draws what the level shows).
    engine::GameObject* canvas = loaded ? e.world().FindByPath("Canvas") : nullptr;
    const bool driving = canvas != nullptr && e.world().FindByPath("Canvas/GameplayPanel") != nullptr &&
                         !(IsSet("BUSGAME_BENCH_VIEW") && std::string(std::getenv("BUSGAME_BENCH_VIEW")) == "as-is");
    if (driving) sceneName += ", driving screen";
    if (rain > 0) {
      AddRain(e, rain);
      sceneName += ", " + std::to_string(rain) + " rain particles";
    }
    const auto showDrivingScreen = [&] {
      if (!driving) return;
      for (engine::Transform* panel : canvas->transform().children()) {
        const std::string& name = panel->gameObject().name();
        panel->gameObject().SetActive(name == "GameplayPanel" || name == "WheelInput");
      }
    };
    const float step = 1.0f / 60.0f;
    for (int i = 0; i < kWarmUpFrames; ++i) {
      showDrivingScreen();
      window.StepFrame(step);
    }
    for (auto _ : state) {
      frameMs.clear();
      for (int i = 0; i < kMeasuredFrames; ++i) {
        showDrivingScreen();
        const auto started = Clock::now();
        window.StepFrame(step);
        frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
      }
    }
    const engine::gl::GlFrameStats stats = window.renderer()->stats();
    const std::string driver = window.videoDriver();
    double total = 0.0;
    for (double ms : frameMs) total += ms;
    const double median = Percentile(frameMs, 0.5);
    const double p99 = Percentile(frameMs, 0.99);
    const double fps = 1000.0 * static_cast<double>(frameMs.size()) / total;
    const double peak = PeakMegabytes(RUSAGE_SELF);
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    state.counters["fps"] = fps;
    state.counters["peak_MB"] = peak;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    std::printf("\nrender figures [%s driver, %dx%d, %s]\n", driver.c_str(), kWidth, kHeight, sceneName.c_str());
    std::printf("  frame time median      %8.2f ms\n", median);
    std::printf("  frame time 99th pct    %8.2f ms\n", p99);
    std::printf("  frames per second      %8.1f (mean over %d frames)\n", fps, kMeasuredFrames);
    std::printf("  draw calls / triangles %8d / %d per frame\n", stats.drawCalls, stats.triangles);
    std::printf("  peak memory (maxrss)   %8.1f MB (this benchmark process)\n", peak);
  }
  game::StopGame(e);
  if (rain > 0) return;

  // Start-up: a whole busgame process from exec to its first frame written to disk.
  // BUSGAME_BENCH_STARTUP=0 leaves it out (bench/run times it once, on the main menu).
  if (const char* startUp = std::getenv("BUSGAME_BENCH_STARTUP"); startUp != nullptr && std::string(startUp) == "0")
    return;
  const std::string busgame = BusgamePath();
  std::vector<double> startUps;
  // The start-up is timed on BUSGAME_BENCH_STARTUP_SCENE, else on the scene drawn, or on the small
  // check scene when that did not load.
  const char* named = std::getenv("BUSGAME_BENCH_STARTUP_SCENE");
  const std::string startScene = named != nullptr && *named != '\0' ? std::string(named)
                                 : sceneName == SceneToDraw()       ? sceneName
                                                                    : std::string("TestRenderCheck");
  for (int i = 0; i < kStartUpRuns; ++i) {
    const double seconds = TimeToFirstFrame(busgame, startScene, "/tmp/busgame-bench/first-frame.png");
    if (seconds >= 0.0) startUps.push_back(seconds * 1000.0);
  }
  if (startUps.empty()) {
    std::printf("  start to first frame   (could not run %s)\n", busgame.c_str());
    return;
  }
  const double startUp = Percentile(startUps, 0.5);
  state.counters["first_frame_ms"] = startUp;
  std::printf(
      "  start to first frame   %8.0f ms (median of %zu runs of busgame --screenshot --at 0,\n"
      "                                     exec to exit, PNG written; scene %s)\n",
      startUp, startUps.size(), startScene.c_str());
  std::printf("  busgame peak memory    %8.1f MB (maxrss of those runs)\n\n", PeakMegabytes(RUSAGE_CHILDREN));
}

}  // namespace

BENCHMARK(BM_RenderStreet)->Arg(0)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);
