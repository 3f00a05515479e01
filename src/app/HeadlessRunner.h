#pragma once
// Runs frames of a fixed 1/60 s as fast as the CPU allows, with the engine's null backends, until
// the run's limits are reached or the game quits.

#include <string>

#include "app/RunLimits.h"

namespace engine {
class Engine;
}

namespace app {

class HeadlessRunner {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  HeadlessRunner(engine::Engine& engine, RunLimits limits) : engine_(engine), limits_(limits) {}

  // Returns why the run stopped.
  std::string Run();

 private:
  engine::Engine& engine_;
  RunLimits limits_;
};

}  // namespace app
