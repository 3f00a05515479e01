// Scene loading: reading and checking a generated 2,000-object scene (every object with a couple
// of components, value fields and references, some forward), then building it into the World.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchConfig.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"

namespace {

// Times the two halves of a scene load apart and then together. GeneratedScene writes the JSON
// text, PrepareText turns it into data or a list of errors, and Build puts that data into the
// world. The text names the two component types below, so each benchmark calls Register on its own
// engine before it prepares anything. The generated text is made outside the timed loops, and a
// failed load ends the benchmark through Fail.
struct Stop : engine::Component {
  std::string label;
  float dwellSeconds = 0.0f;
  int passengers = 0;
  glm::vec3 boardingOffset{0.0f};
};

// Covers three shapes of reference: to an object, to a component, and a list that may hold null.
// Awake runs the lookups, asking for stop only when next is null.
struct Route : engine::Component {
  engine::Ref<engine::GameObject> next;
  engine::Ref<Stop> stop;
  std::vector<engine::Ref<engine::GameObject>> neighbours;
  bool awake = false;
  void Awake() override { awake = next.Get() != nullptr || stop.Get() != nullptr; }
};

// The type and field names must match the strings in GeneratedScene. Route's awake flag is left
// out because the scene does not set it.
void Register(engine::Registry& registry) {
  registry.Add<Stop>("BenchStop")
      .Field("label", &Stop::label)
      .Field("dwellSeconds", &Stop::dwellSeconds)
      .Field("passengers", &Stop::passengers)
      .Field("boardingOffset", &Stop::boardingOffset);
  registry.Add<Route>("BenchRoute")
      .Field("next", &Route::next)
      .Field("stop", &Route::stop)
      .Field("neighbours", &Route::neighbours);
}

constexpr int kStreets = 20;
constexpr int kStopsPerStreet = 99;  // with the streets themselves: 2,000 objects

// Streets of stops; each stop points at the next one (a forward reference), at its own Stop and at
// its neighbours, and the last stop of a street points at the first stop of the next street.
std::string GeneratedScene() {
  auto path = [](int street, int stop) { return "Street" + std::to_string(street) + "/Stop" + std::to_string(stop); };
  std::string text = R"({"objects": [)";
  for (int s = 0; s < kStreets; ++s) {
    text += std::string(s ? "," : "") + R"({"name": "Street)" + std::to_string(s) + R"(", "position": [)" +
            std::to_string(s * 100) + R"(, 0, 0], "children": [)";
    for (int i = 0; i < kStopsPerStreet; ++i) {
      // Stop 98 of street 0 leads to Street1/Stop0; the modulo sends the end of street 19 back to
      // Street0/Stop0, so every path names a stop that exists.
      const std::string next = i + 1 < kStopsPerStreet ? path(s, i + 1) : path((s + 1) % kStreets, 0);
      // Stop 0 has none before it and names itself.
      const std::string previous = path(s, i > 0 ? i - 1 : 0);
      text += std::string(i ? "," : "") + R"({"name": "Stop)" + std::to_string(i) +
              R"(", "tag": "Stop", "position": [0, 0, )" + std::to_string(i * 12) +
              R"(], "rotation": [0, 90, 0], "components": [)" + R"({"type": "BenchStop", "fields": {"label": "Stop )" +
              std::to_string(i) + R"(", "dwellSeconds": 4.5, "passengers": 3, "boardingOffset": [1.5, 0, 0]}},)" +
              R"({"type": "BenchRoute", "fields": {"next": {"ref": ")" + next + R"("}, "stop": {"ref": ")" +
              path(s, i) + R"("}, "neighbours": [{"ref": ")" + previous + R"("}, {"ref": ")" + next +
              R"("}, null]}}]})";
    }
    text += "]}";
  }
  return text + "]}";
}

void Fail(benchmark::State& state, const std::vector<engine::LoadError>& errors) {
  // Only the first error is reported. The temporary string behind c_str() lives until the call
  // returns.
  state.SkipWithError(errors.empty() ? "load failed" : errors.front().ToString().c_str());
}

void BM_PrepareScene(benchmark::State& state) {
  engine::Engine e(QuietConfig());
  Register(e.registry());
  const std::string text = GeneratedScene();
  for (auto _ : state) {
    std::vector<engine::LoadError> errors;
    auto data = e.loader().PrepareText("generated.json", text, errors);
    // After SkipWithError the loop must not go on, so the return leaves the benchmark at once.
    if (data == nullptr) return Fail(state, errors);
    benchmark::DoNotOptimize(data);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_PrepareScene)->Unit(benchmark::kMillisecond);

void BM_BuildScene(benchmark::State& state) {
  engine::Engine e(QuietConfig());
  Register(e.registry());
  std::vector<engine::LoadError> errors;
  auto data = e.loader().PrepareText("generated.json", GeneratedScene(), errors);
  if (data == nullptr) return Fail(state, errors);
  for (auto _ : state) {
    if (!e.loader().Build(*data, nullptr, errors)) return Fail(state, errors);
    // Removal is kept off the clock, yet has to happen each time, or every Build would add to a
    // fuller world.
    state.PauseTiming();
    e.world().DestroyScene();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildScene)->Unit(benchmark::kMillisecond);

// A whole load as a scene change does it: prepare, build, and the old scene's removal.
void BM_PrepareAndBuildScene(benchmark::State& state) {
  engine::Engine e(QuietConfig());
  Register(e.registry());
  const std::string text = GeneratedScene();
  size_t objects = 0;
  for (auto _ : state) {
    std::vector<engine::LoadError> errors;
    // Timed on purpose; the first pass has no earlier scene to remove.
    e.world().DestroyScene();
    auto data = e.loader().PrepareText("generated.json", text, errors);
    if (data == nullptr || !e.loader().Build(*data, nullptr, errors)) return Fail(state, errors);
    objects = e.world().objectCount();
  }
  state.counters["objects"] = static_cast<double>(objects);
  // Inverting the rate gives time per object: 2,000 objects in a 10 ms pass show as 5
  // microseconds.
  state.counters["per_object"] = benchmark::Counter(
      static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PrepareAndBuildScene)->Unit(benchmark::kMillisecond);

}  // namespace
