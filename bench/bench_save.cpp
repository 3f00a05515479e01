// Save and load of the progress record with a full garage (10 buses), the way the menus call
// them: many times per scene, each a whole-file read or an atomic, synced rewrite.

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"

namespace {

class SaveBench {
 public:
  SaveBench() : root_(MakeRoot()), data_(root_) {
    log_.SetConsoleLevel(engine::LogLevel::Off);
    game::SaveLoadManager::Use(data_, log_, "BenchSlt");
    game::SaveData::Instance = std::make_unique<game::SaveData>();
    for (int i = 0; i < 10; ++i) {
      game::BusDataS bus;
      bus.unlocked = i < 3;
      bus.engine = 0.13f * static_cast<float>(i + 1);
      bus.brakes = 0.17f * static_cast<float>(i + 1);
      bus.accerlation = 0.11f * static_cast<float>(i + 1);
      bus.handling = 0.19f * static_cast<float>(i + 1);
      game::SaveData::Instance->busDatas.push_back(bus);
    }
    game::SaveLoadManager::SaveGame();
  }
  ~SaveBench() {
    game::SaveLoadManager::Release(data_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  engine::Log& log() { return log_; }
  std::uintmax_t fileBytes() const { return std::filesystem::file_size(data_.PathOf("SaveFile.json")); }

 private:
  static std::string MakeRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "busgame-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
  }
  std::string root_;
  engine::DataFolder data_;
  engine::Log log_;
};

void BM_LoadGame(benchmark::State& state) {
  SaveBench bench;
  for (auto _ : state) {
    game::SaveLoadManager::LoadGame();
    benchmark::DoNotOptimize(game::SaveData::Instance->UserCoins);
  }
  if (bench.log().Contains("Changes Detected")) state.SkipWithError("the benchmark file failed its check");
  state.counters["file_bytes"] = static_cast<double>(bench.fileBytes());
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

// Includes the fsync of the temporary file and of the folder, which dominates on a real disk.
void BM_SaveGame(benchmark::State& state) {
  SaveBench bench;
  for (auto _ : state) {
    game::SaveData::Instance->UserCoins += 1;
    game::SaveLoadManager::SaveGame();
    bench.log().ClearHistory();
  }
  state.counters["file_bytes"] = static_cast<double>(bench.fileBytes());
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

// The part of a save and a load that does not touch the disk: the protected copy, its JSON and
// the SHA-256.
void BM_HashProtectedCopy(benchmark::State& state) {
  SaveBench bench;
  for (auto _ : state)
    benchmark::DoNotOptimize(game::SaveLoadManager::GetHashedData(game::SaveLoadManager::JsonConvertor()));
}
BENCHMARK(BM_HashProtectedCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
