// Navigation and guidance on the career region: the navigation mesh built from the roads (as at
// load) against the same mesh read back from stored bytes, and the whole start from the stored
// file as the content build makes it (triangles collected, fingerprint, file read, load), a
// path query from one end of the region to the other, one minimap redraw, and the headless frame
// cost with the stations' scenery sections all on against all off.
//   build/<dir>/bench/bench_navigation

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchConfig.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/SceneManager.h"
#include "game/GameLibrary.h"
#include "game/modes/MiniMapView.h"

namespace {

constexpr const char* kGenerated = "/tmp/busgame-bench/generated";

struct Career {
  // `generated`: where the level looks for its stored mesh ("" for nowhere: built on load).
  explicit Career(const std::string& generated = "") {
    engine::EngineConfig config = QuietConfig();
    config.contentDir = std::string(BUSGAME_SOURCE_DIR) + "/content";
    config.generatedDir = generated;
    e = std::make_unique<engine::Engine>(config);
    game::RegisterGameComponents(e->registry());
    game::StartGame(*e);
    e->scenes().LoadNow("CarrerMode");
    e->RunFrames(2);
    surface = e->world().FindObjectOfType<engine::NavMeshSurface>();
  }
  ~Career() { game::StopGame(*e); }
  std::unique_ptr<engine::Engine> e;
  engine::NavMeshSurface* surface = nullptr;
};

Career& Region() {
  static Career career;
  return career;
}

void BuildOnLoad(benchmark::State& state) {
  std::vector<glm::vec3> v;
  std::vector<std::uint32_t> i;
  Region().surface->CollectTriangles(v, i);
  engine::NavMeshBuildSettings s;
  s.agentRadius = 1.5f;
  for (auto _ : state) {
    engine::NavMesh mesh;
    benchmark::DoNotOptimize(mesh.Build(v, i, s));
  }
  state.counters["triangles"] = static_cast<double>(i.size() / 3);
  state.counters["polygons"] = Region().surface->navMesh().polygonCount();
}
BENCHMARK(BuildOnLoad)->Unit(benchmark::kMillisecond);

void LoadStoredBytes(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = Region().surface->navMesh().Serialize();
  for (auto _ : state) {
    engine::NavMesh mesh;
    benchmark::DoNotOptimize(mesh.Load(bytes));
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(LoadStoredBytes)->Unit(benchmark::kMillisecond);

// What the level does as it starts with the build's stored mesh: collect the road triangles, take
// their fingerprint, read the file, load it.
void StartFromStoredFile(benchmark::State& state) {
  Region().surface->BuildAndStore(std::string(kGenerated) + "/navigation/CarrerMode.navmesh");
  static Career stored(kGenerated);
  for (auto _ : state) stored.surface->BuildNavMesh();
  if (stored.surface->source() != engine::NavMeshSurface::Source::Stored)
    state.SkipWithError("the stored mesh was not used");
}
BENCHMARK(StartFromStoredFile)->Unit(benchmark::kMillisecond);

void PathAcrossTheRegion(benchmark::State& state) {
  engine::GameObject* route = Region().e->world().FindByPath("DrivingRoutes/Ajman-AbuDhabi");
  const glm::vec3 from = route->transform().GetChild(0).position();
  const glm::vec3 to = route->transform().GetChild(route->transform().childCount() - 1).position();
  engine::NavMeshPath path;
  for (auto _ : state) benchmark::DoNotOptimize(Region().surface->navMesh().CalculatePath(from, to, path));
  state.counters["corners"] = static_cast<double>(path.corners.size());
}
BENCHMARK(PathAcrossTheRegion)->Unit(benchmark::kMicrosecond);

void MiniMapRedraw(benchmark::State& state) {
  engine::World& world = Region().e->world();
  world.FindByPath("Canvas/GameplayPanel")->SetActive(true);
  Region().e->RunFrames(1);
  auto* view = world.FindObjectOfType<game::MiniMapView>();
  for (auto _ : state) view->Redraw();
  state.counters["roadStretches"] = view->roadStretches();
}
BENCHMARK(MiniMapRedraw)->Unit(benchmark::kMicrosecond);

// Headless frames at the departure with every station's section on (arg 1) or off (arg 0).
void FrameWithSections(benchmark::State& state) {
  engine::World& world = Region().e->world();
  for (engine::Transform* section : world.FindByPath("Sections")->transform().children())
    section->gameObject().SetActive(state.range(0) != 0);
  Region().e->RunFrames(2);
  for (auto _ : state) Region().e->Frame(1.0f / 60.0f);
}
BENCHMARK(FrameWithSections)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
