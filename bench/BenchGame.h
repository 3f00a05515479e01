#pragma once
// What the whole-game benchmarks share: a fresh data folder per run, the game on a headless
// engine as the app sets it up, and the percentile of a list of frame costs.

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "BenchConfig.h"
#include "app/example/ExampleComponents.h"
#include "engine/Engine.h"
#include "game/GameLibrary.h"

namespace bench_game {

// A fresh data folder per run: a first start, as the end-to-end tests play it.
struct ScratchFolder {
  std::string path;
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "busgame-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// The game on a headless engine, as the app sets it up.
struct Game {
  engine::Engine engine;
  explicit Game(const std::string& dataDir) : engine(Config(dataDir)) {
    game::RegisterGameComponents(engine.registry());
    // The menu's backdrop turns with the app's orbit camera.
    app::RegisterExampleComponents(engine.registry());
    game::StartGame(engine);
  }
  ~Game() { game::StopGame(engine); }
  static engine::EngineConfig Config(const std::string& dataDir) {
    engine::EngineConfig config = QuietConfig();
    config.dataDir = dataDir;
    config.contentDir = std::string(BUSGAME_SOURCE_DIR) + "/content";
    return config;
  }
};

// The value below which the share `p` (0..1) of `values` lies, by the nearest rank.
inline double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t index =
      std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5));
  return values[index];
}

}  // namespace bench_game
