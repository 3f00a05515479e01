// End to end: every level of the courtesy, school-bus and mission modes and the race, played by its
// autoplay from the main menu to its end, each in a fresh data folder. One case per level, so the
// sweep runs in parallel under ctest. The save file the run leaves must hold what the level opened:
// the next courtesy, school-bus level or mission.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/AppRunOutput.h"
#include "app/autoplay/AutoplayCatalog.h"
#include "support/TestEngine.h"
#include "support/TestFiles.h"

namespace {

struct Level {
  std::string autoplay;
  std::string field;  // the save file's unlock the pass raises, empty for none
  int opened = 0;     // its value after the pass (for missionModeLevels: the mission index now open)
};

std::vector<Level> Levels() {
  std::vector<Level> levels;
  for (int n = 1; n <= 9; ++n)
    levels.push_back({"courtesy-" + std::to_string(n), "courtesyLevelUnlocked", std::min(n + 1, 9)});
  for (int n = 1; n <= 8; ++n)
    levels.push_back({"school-" + std::to_string(n), "schoolBusModeLevels", std::min(n + 1, 8)});
  for (int n = 1; n <= 6; ++n) {
    // Mission 3 is the school run, driven as school-bus level 1; the last opens nothing more.
    const bool opens = n != 3 && n != 6;
    levels.push_back({"mission-" + std::to_string(n), opens ? "missionModeLevels" : "", n});
  }
  levels.push_back({"race", "", 0});
  return levels;
}

class LevelAutoplays : public testing::TestWithParam<Level> {};

}  // namespace

TEST_P(LevelAutoplays, PlaysTheLevelFromTheMenuToItsEndAndSavesWhatItOpened) {
  const Level& level = GetParam();
  const std::string content = std::string(testing_support::SourceDir()) + "/content";
  ASSERT_TRUE(app::AutoplayCatalog::Knows(content, level.autoplay)) << level.autoplay << " is not an autoplay";
  testing_support::TempFolder data;
  const app_test::RunOutput run = app_test::RunIn(app_test::AutoplayOptions(level.autoplay, 1), data.path());
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("autoplay " + level.autoplay + ": passed"), std::string::npos) << run.out;
  if (level.field.empty()) return;
  const std::string saved = testing_support::ReadFile(std::filesystem::path(data.path()) / "SaveFile.json");
  const nlohmann::json record = nlohmann::json::parse(saved, nullptr, false);
  ASSERT_TRUE(record.is_object()) << saved;
  if (level.field == "missionModeLevels")
    EXPECT_EQ(record[level.field][static_cast<size_t>(level.opened)], true) << saved;
  else
    EXPECT_EQ(record[level.field], level.opened) << saved;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelAutoplays, testing::ValuesIn(Levels()),
                         [](const testing::TestParamInfo<Level>& info) {
                           std::string name = info.param.autoplay;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });
