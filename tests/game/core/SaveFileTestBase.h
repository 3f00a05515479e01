#pragma once
// A headless engine with its own data folder, a fresh progress record and the save system bound
// to both, plus helpers to read, edit and check the save file.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/GameLibrary.h"
#include "game/core/SaveData.h"
#include "game/core/SaveDataJson.h"
#include "game/core/SaveLoadManager.h"
#include "support/TestEngine.h"

namespace game {
// Failure messages show a record as its save-file text.
inline void PrintTo(const SaveData& record, std::ostream* out) { *out << SaveDataJson::Text(record); }
}  // namespace game

class SaveFileTestBase : public ::testing::Test {
 protected:
  static constexpr const char* kFile = "SaveFile.json";

  void SetUp() override {
    game::StartGame(*engine);
    log().ClearHistory();
  }
  void TearDown() override { game::StopGame(*engine); }

  engine::Log& log() { return engine->log(); }
  const engine::DataFolder& data() { return engine->data(); }
  game::SaveData& record() { return *game::SaveData::Instance; }
  std::string path() { return data().PathOf(kFile); }

  std::string FileText() { return data().Read(kFile).value_or(""); }
  nlohmann::ordered_json FileJson() { return nlohmann::ordered_json::parse(FileText()); }
  void WriteFile(std::string_view text) { ASSERT_TRUE(data().Write(kFile, text)); }
  void WriteJson(const nlohmann::ordered_json& json) { WriteFile(json.dump(4)); }

  // A file saved by the game itself, with a valid hash, from a record that differs from the
  // defaults in a protected and an unprotected field.
  nlohmann::ordered_json SavedFile(int coins = 900, int bus = 3) {
    record().UserCoins = coins;
    record().currentBus = bus;
    game::SaveLoadManager::SaveGame();
    log().ClearHistory();
    return FileJson();
  }

  // A default record as a save leaves it: with its hash.
  static game::SaveData SavedDefaults() {
    game::SaveData fresh;
    fresh.hashedSaveData = HashOf(fresh);
    return fresh;
  }
  static std::string HashOf(const game::SaveData& record) {
    return game::SaveLoadManager::GetHashedData(game::SaveDataJson::Text(record.ClassObject()));
  }

  bool Logged(engine::LogLevel level, const std::string& line) {
    for (const auto& entry : log().history())
      if (entry.first == level && entry.second == line) return true;
    return false;
  }
  int CountAt(engine::LogLevel level) {
    int count = 0;
    for (const auto& entry : log().history()) count += entry.first == level;
    return count;
  }
  bool TamperWarningLogged() { return Logged(engine::LogLevel::Warning, "<color=Red>Changes Detected</color>"); }

  // Loads the file as it is now and says whether it passed the checks without being rewritten.
  bool NextLoadAccepts() {
    log().ClearHistory();
    const nlohmann::ordered_json before = FileJson();
    game::SaveLoadManager::LoadGame();
    const bool accepted = !TamperWarningLogged() && FileJson() == before;
    log().ClearHistory();
    return accepted;
  }

  testing_support::TestEngine engine;
};
