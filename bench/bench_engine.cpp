// Frame cost of the engine's own machinery: many components with small updates, and many
// routines waiting and resuming.

#include <benchmark/benchmark.h>

#include "BenchConfig.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0.0f;
  // Scaled by the frame time, so a frame of 1/60 s adds 1.5 to the angle.
  void Update() override { angle += 90.0f * time().deltaTime(); }
};

struct Blinker : engine::Component {
  int blinks = 0;
  // Loops for good, so the number of live routines stays constant while frames are timed. A wait
  // of 0.05 s spans about three frames of 1/60 s.
  engine::Routine Blink() {
    for (;;) {
      co_await engine::WaitForSeconds(0.05);
      ++blinks;
    }
  }
};

void BM_FrameWithActiveComponents(benchmark::State& state) {
  engine::Engine e(QuietConfig());
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) e.world().CreateObject("Spinner").AddComponent<Spinner>();
  // An untimed frame first, so that work done once for new components stays out of the figures.
  e.Frame(1.0f / 60.0f);
  for (auto _ : state) e.Frame(1.0f / 60.0f);
  state.counters["components"] = count;
  // Inverting the rate gives time per component in seconds: a 50 µs frame over 10,000 components
  // comes out as 5 ns.
  state.counters["ns_per_component"] = benchmark::Counter(
      static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithActiveComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
  engine::Engine e(QuietConfig());
  const int count = static_cast<int>(state.range(0));
  auto& host = e.world().CreateObject("Host").AddComponent<Blinker>();
  // Started together with equal waits, the routines come due together, so the mean blends frames
  // that resume them with frames that only wait.
  for (int i = 0; i < count; ++i) host.StartCoroutine(host.Blink());
  for (auto _ : state) e.Frame(1.0f / 60.0f);
  state.counters["routines"] = count;
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StartAndFinishRoutines(benchmark::State& state) {
  engine::Engine e(QuietConfig());
  auto& host = e.world().CreateObject("Host").AddComponent<Blinker>();
  struct OneShot {
    static engine::Routine Run() { co_await engine::NextFrame(); }
  };
  for (auto _ : state) {
    // Starting is timed too, and the one frame below ends this batch before the next begins, so
    // routines don't pile up across iterations.
    for (int i = 0; i < 10000; ++i) host.StartCoroutine(OneShot::Run());
    e.Frame(1.0f / 60.0f);  // all 10,000 resume and finish
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_StartAndFinishRoutines)->Unit(benchmark::kMillisecond);

}  // namespace
