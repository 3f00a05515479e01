/*
 * Checks the small services the game stands on: random ranges, data folder names and writes,
 * stored integers, the quality level, web addresses and log levels. The tests that touch the disk
 * make their own temporary folder, so they share no state and can run in any order. A restart is
 * played by letting one KeyValueStore or Engine go out of scope and building another over the same
 * folder. Damage and hand edits are played by overwriting settings.json between two such lives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "support/TestEngine.h"

using namespace engine;

// The argument types choose between the whole-number and the float Range. With three possible
// whole numbers and 20000 draws, both 2000 and 2002 are sure to turn up in practice, while 2003
// must not.
TEST(RandomRanges, WholeNumbersExcludeTheUpperBoundAndFloatsIncludeBoth) {
  Random random(42);
  int seenLow = 0, seenHigh = 0;
  for (int i = 0; i < 20000; ++i) {
    const int n = random.Range(2000, 2003);
    ASSERT_GE(n, 2000);
    ASSERT_LT(n, 2003);
    seenLow += n == 2000;
    seenHigh += n == 2002;
    const float f = random.Range(0.1f, 0.3f);
    ASSERT_GE(f, 0.1f);
    ASSERT_LE(f, 0.3f);
  }
  EXPECT_GT(seenLow, 0);
  EXPECT_GT(seenHigh, 0);
  // With equal bounds no number lies below the upper one, so this case needs an answer of its own.
  EXPECT_EQ(random.Range(5, 5), 5) << "an empty range gives its lower end";
}

// The generators are drawn from in step, one number each per round, because a single extra draw
// from one would shift its sequence. The other seed only has to differ somewhere, since single
// numbers may agree by chance.
TEST(RandomRanges, TheSameSeedGivesTheSameNumbers) {
  Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

// Both kinds of slash are refused, as are ".." and the empty name, while a leading dot alone is
// fine. Write must apply the same rule, so the parent folder is searched for the file it might
// have made.
TEST(DataFolderNames, RefuseAnythingThatLeavesTheFolder) {
  const struct {
    const char* name;
    bool safe;
  } cases[] = {
      {"SaveFile.json", true}, {"../SaveFile.json", false}, {"a/b", false}, {"..", false}, {"", false}, {"a\\b", false},
      {".hidden", true}};
  for (const auto& c : cases) EXPECT_EQ(DataFolder::IsSafeName(c.name), c.safe) << c.name;
  testing_support::TempFolder folder;
  DataFolder data(folder.path());
  std::string error;
  EXPECT_FALSE(data.Write("../escape", "x", &error));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.path()).parent_path() / "escape"));
}

TEST(DataFolderWrites, ReplaceTheWholeFileAndLeaveNoTemporary) {
  testing_support::TempFolder folder;
  DataFolder data(folder.path());
  ASSERT_TRUE(data.Write("f.json", "first version, long"));
  // Shorter than the first text on purpose: writing over the old bytes without cutting the file
  // would leave the end of "first version, long" behind.
  ASSERT_TRUE(data.Write("f.json", "second"));
  EXPECT_EQ(data.Read("f.json").value_or(""), "second");
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename(), "f.json") << "a temporary was left behind";
  ASSERT_TRUE(data.Delete("f.json"));
  EXPECT_FALSE(data.Exists("f.json"));
}

// Three stores use one folder in turn: the first writes, the second reads it back, and the third
// meets a broken file and must fall back to defaults with a line in the log.
TEST(KeyValueStore, KeepsIntegersAcrossSessionsAndShrugsOffADamagedFile) {
  testing_support::TempFolder folder;
  DataFolder data(folder.path());
  Log log;
  log.SetConsoleLevel(LogLevel::Off);
  {
    KeyValueStore store(data, log);
    EXPECT_EQ(store.GetInt("RaceModeEnv", 0), 0);
    store.SetInt("RaceModeEnv", 1);
    store.SetInt("npa", 0);
  }
  KeyValueStore again(data, log);
  EXPECT_EQ(again.GetInt("RaceModeEnv", 0), 1);
  // GetInt with a default of 0 could not tell a stored 0 from a missing key, so the key itself is
  // asked for.
  EXPECT_TRUE(again.HasKey("npa"));

  std::ofstream(folder.path() + "/settings.json") << "{ not json";
  KeyValueStore damaged(data, log);
  // The default is 3 because neither 0 nor 1 would show clearly that the stored value was given
  // up.
  EXPECT_EQ(damaged.GetInt("RaceModeEnv", 3), 3);
  EXPECT_TRUE(log.Contains("damaged"));
}

// Levels run from 0 to 2, and the limits hold both when a level is set and when it is read at
// start: 7 becomes 2, and a stored -4 becomes 0. Passing prefs() to SetQualityLevel is what lets
// the next engine find the choice.
TEST(DeviceQuality, ThePlayersLevelSurvivesARestartAndABadStoredOneIsClamped) {
  testing_support::TempFolder folder;
  const EngineConfig config = testing_support::TestConfig(folder.path());
  {
    Engine first(config);
    EXPECT_EQ(first.device().qualityLevel, 2) << "high until the player chooses";
    first.device().SetQualityLevel(0, first.prefs());
    EXPECT_EQ(first.device().qualityLevel, 0);
  }
  {
    Engine second(config);
    EXPECT_EQ(second.device().qualityLevel, 0) << "the choice is read back at start";
    second.device().SetQualityLevel(7, second.prefs());
    EXPECT_EQ(second.device().qualityLevel, 2) << "past high is high";
  }
  std::ofstream(folder.path() + "/settings.json") << R"({"QualityLevel": -4})";
  Engine edited(config);
  EXPECT_EQ(edited.device().qualityLevel, 0) << "a hand-edited value is kept within the levels";
}

TEST(DeviceWebAddresses, OnlyHttpAndHttpsReachTheOpener) {
  Device device;
  std::vector<std::string> opened;
  // Stands in for the real opener, so no program starts. It always answers true, so a false from
  // OpenURL means that the address was refused before it got here.
  device.urlOpener = [&](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  const struct {
    const char* url;
    bool opens;
  } cases[] = {{"https://example.org/privacy", true}, {"http://example.org", true},
               {"HTTPS://example.org", true},         {"file:///etc/passwd", false},
               {"javascript:alert(1)", false},        {"https://a b", false},
               {"https://x\n--flag", false},          {"", false}};
  for (const auto& c : cases) EXPECT_EQ(device.OpenURL(c.url), c.opens) << c.url;
  // Just the first three rows, the capital HTTPS among them. The refused ones must not have
  // reached the opener even once.
  EXPECT_EQ(opened.size(), 3u);
}

// The console is off throughout, yet Info and Warning lines still reach the history: the level
// limits what is printed, not what is remembered.
TEST(LogLevels, FilterTheConsoleAndKeepTheHistory) {
  Log log;
  log.SetConsoleLevel(LogLevel::Off);
  log.Info("hello");
  log.Warning("careful");
  log.Debug("noise");
  EXPECT_TRUE(log.Contains("hello"));
  EXPECT_TRUE(log.Contains("careful"));
  EXPECT_FALSE(log.Contains("noise")) << "debug lines are console-only";
  LogLevel level;
  EXPECT_TRUE(ParseLogLevel("warning", level));
  EXPECT_EQ(level, LogLevel::Warning);
  EXPECT_FALSE(ParseLogLevel("loud", level));
}
