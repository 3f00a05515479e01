#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/core/SaveFileTestBase.h"

using engine::LogLevel;
using game::SaveData;
using game::SaveLoadManager;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

struct Damage {
  const char* name;
  std::function<std::string(const Json& goodFile)> make;  // the damaged file's bytes
  const char* place;                                      // what the warning names
};

std::string With(const Json& good, const char* key, const Json& value) {
  Json file = good;
  file[key] = value;
  return file.dump(4);
}

}  // namespace

class SaveFileRecoveryFixture : public SaveFileTestBase {
 protected:
  // The file a load leaves behind is whole, holds defaults and passes the next load.
  void ExpectDefaultsAndALoadableFile(const std::string& name) {
    EXPECT_TRUE(TamperWarningLogged()) << name;
    EXPECT_EQ(record().UserCoins, 1500) << name;
    EXPECT_EQ(record().currentBus, 0) << name;
    EXPECT_EQ(FileJson()["UserCoins"], 1500) << name;
    EXPECT_TRUE(NextLoadAccepts()) << name;
  }
};

TEST_F(SaveFileRecoveryFixture, ADamagedFileCountsAsChangedGivesDefaultsAndIsRewritten) {
  const Damage cases[] = {
      {"an empty file", [](const Json&) { return std::string(); }, "not valid JSON"},
      {"a truncated file",
       [](const Json& f) {
         const std::string t = f.dump(4);
         return t.substr(0, t.size() / 2);
       },
       "not valid JSON"},
      {"garbage bytes", [](const Json&) { return std::string("\x00\xff\xfe{\x01 coins", 10); }, "not valid JSON"},
      {"not an object", [](const Json&) { return std::string("[1500, 0]"); }, "expected one JSON object"},
      {"a number as text", [](const Json& f) { return With(f, "UserCoins", "900"); }, "UserCoins"},
      {"a fraction for a whole number", [](const Json& f) { return With(f, "currentBus", 1.5); }, "currentBus"},
      {"a number for a flag", [](const Json& f) { return With(f, "PrivacyPolicy", 1); }, "PrivacyPolicy"},
      {"null for a name", [](const Json& f) { return With(f, "profileName", nullptr); }, "profileName"},
      {"just above 32 bits", [](const Json& f) { return With(f, "currentBus", 2147483648LL); }, "currentBus"},
      {"just below 32 bits", [](const Json& f) { return With(f, "sat1", -2147483649LL); }, "sat1"},
      {"a fraction beyond 64 bits", [](const Json& f) { return With(f, "routeReward", 1e30); }, "routeReward"},
      {"the largest 64-bit number", [](const Json& f) { return With(f, "routeReward", UINT64_MAX); }, "routeReward"},
      {"digits beyond 64 bits",
       [](const Json& f) {
         std::string text = With(f, "routeReward", 0);
         const std::string key = "\"routeReward\": 0";
         return text.replace(text.find(key), key.size(), "\"routeReward\": 123456789012345678901234567890");
       },
       "routeReward"},
      {"a list element of the wrong type",
       [](const Json& f) { return With(f, "missionModeLevels", Json::parse("[true, 0, false, false, false, false]")); },
       "missionModeLevels[1]"},
      {"a list of the wrong length", [](const Json& f) { return With(f, "missionModeLevels", Json::parse("[true]")); },
       "missionModeLevels"},
      {"a list that is an object", [](const Json& f) { return With(f, "isPlayerUnlocked", Json::object()); },
       "isPlayerUnlocked"},
      {"bus records that are not a list", [](const Json& f) { return With(f, "busDatas", Json::object()); },
       "busDatas"},
      {"a bus record that is not an object", [](const Json& f) { return With(f, "busDatas", Json::parse("[{}, 1]")); },
       "busDatas[1]"},
      {"a bus field of the wrong type",
       [](const Json& f) { return With(f, "busDatas", Json::parse(R"([{"PaintId": "red"}])")); },
       "busDatas[0].PaintId"},
      {"a rating beyond float range",
       [](const Json& f) { return With(f, "busDatas", Json::parse(R"([{"engine": 1e39}])")); }, "busDatas[0].engine"},
      {"a bus list element of the wrong type",
       [](const Json& f) { return With(f, "busDatas", Json::parse(R"([{"unlockedRims": [true, "x"]}])")); },
       "busDatas[0].unlockedRims[1]"},
  };
  for (const auto& c : cases) {
    const std::string damaged = c.make(SavedFile(900, 3));
    WriteFile(damaged);
    SaveLoadManager::LoadGame();
    bool named = false;
    for (const auto& [level, line] : log().history())
      named |=
          level == LogLevel::Warning && line.rfind(path() + ": ", 0) == 0 && line.find(c.place) != std::string::npos;
    EXPECT_TRUE(named) << c.name << ": a warning names the file and " << c.place;
    ExpectDefaultsAndALoadableFile(c.name);
  }
}

TEST_F(SaveFileRecoveryFixture, WholeNumbersAtTheEdgesOf32BitsAreAccepted) {
  Json file = SavedFile(900, 3);
  file["currentBus"] = INT_MAX;
  file["sat1"] = INT_MIN;
  WriteJson(file);
  SaveLoadManager::LoadGame();
  EXPECT_FALSE(TamperWarningLogged());
  EXPECT_EQ(record().currentBus, INT_MAX);
  EXPECT_EQ(record().sat1, INT_MIN);
}

TEST_F(SaveFileRecoveryFixture, ASaveCutOffBeforeItsRenameLeavesThePreviousSaveInForce) {
  // The state a crash or power loss leaves mid-save: the new contents half-written into the
  // temporary file next to the previous, complete save.
  SavedFile(900, 3);
  std::ofstream(data().PathOf("SaveFile.json.tmp"), std::ios::binary) << "{\n    \"UserCoins\": 99";
  record().UserCoins = 1;
  SaveLoadManager::LoadGame();
  EXPECT_TRUE(log().history().empty());
  EXPECT_EQ(record().UserCoins, 900);

  record().UserCoins = 950;
  SaveLoadManager::SaveGame();
  EXPECT_FALSE(fs::exists(data().PathOf("SaveFile.json.tmp"))) << "the next save takes over the temporary file";
  EXPECT_TRUE(NextLoadAccepts());
  EXPECT_EQ(record().UserCoins, 950);
}

TEST_F(SaveFileRecoveryFixture, ASaveThatFailsBeforeItsRenameKeepsThePreviousFileWhole) {
  SavedFile(900, 3);
  const std::string previous = FileText();
  fs::create_directory(data().PathOf("SaveFile.json.tmp"));  // the temporary file cannot be made
  record().UserCoins = 100;
  SaveLoadManager::SaveGame();
  EXPECT_EQ(CountAt(LogLevel::Error), 1);
  EXPECT_EQ(FileText(), previous);
  EXPECT_EQ(record().UserCoins, 100) << "the game goes on with the record in memory";
  fs::remove(data().PathOf("SaveFile.json.tmp"));
  EXPECT_TRUE(NextLoadAccepts());
  EXPECT_EQ(record().UserCoins, 900);
}

TEST_F(SaveFileRecoveryFixture, AFolderThatCannotBeMadeLogsOneErrorPerSaveAndKeepsTheRecord) {
  // A plain file where the data folder should be: no user, root included, can write there.
  const std::string blocker = engine->data().root() + "/blocker";
  std::ofstream(blocker) << "x";
  const engine::DataFolder blocked(blocker + "/data");
  SaveLoadManager::Use(blocked, log());

  SaveLoadManager::LoadGame();
  EXPECT_EQ(record(), SavedDefaults());
  EXPECT_EQ(CountAt(LogLevel::Error), 1);
  record().UserCoins = 1600;
  SaveLoadManager::SaveGame();
  SaveLoadManager::SaveGame();
  EXPECT_EQ(CountAt(LogLevel::Error), 3) << "one error per failed save";
  EXPECT_EQ(record().UserCoins, 1600);
  for (const auto& [level, line] : log().history())
    if (level == LogLevel::Error) {
      EXPECT_NE(line.find(blocked.PathOf("SaveFile.json")), std::string::npos) << line;
      EXPECT_NE(line.find("Not a directory"), std::string::npos) << line;
    }
  SaveLoadManager::Release(blocked);
}

TEST_F(SaveFileRecoveryFixture, AReadOnlyFolderLogsOneErrorPerSaveAndKeepsTheRecord) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  ASSERT_EQ(::chmod(data().root().c_str(), 0555), 0);
  SaveLoadManager::LoadGame();
  EXPECT_EQ(record().UserCoins, 1500);
  record().UserCoins = 1600;
  SaveLoadManager::SaveGame();
  EXPECT_EQ(CountAt(LogLevel::Error), 2);
  for (const auto& [level, line] : log().history())
    if (level == LogLevel::Error) {
      EXPECT_NE(line.find(path()), std::string::npos) << line;
      EXPECT_NE(line.find("Permission denied"), std::string::npos) << line;
    }
  ASSERT_EQ(::chmod(data().root().c_str(), 0755), 0);
  SaveLoadManager::SaveGame();
  EXPECT_TRUE(NextLoadAccepts());
  EXPECT_EQ(record().UserCoins, 1600);
}

TEST_F(SaveFileRecoveryFixture, AFileThatCannotBeReadIsReplacedByDefaults) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  SavedFile(900, 3);
  ASSERT_EQ(::chmod(path().c_str(), 0), 0);
  SaveLoadManager::LoadGame();
  ExpectDefaultsAndALoadableFile("an unreadable file");
}
