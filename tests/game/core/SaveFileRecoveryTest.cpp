/*
 * Puts the save manager in front of damaged files and failing disks and checks which copy of the
 * progress wins, the one in memory or the one on disk. Damaged contents give defaults and a
 * rewritten file, while a file that cannot be opened or replaced stays as it was. The tests
 * disturb the file, the folder or a limit of the process, call LoadGame or SaveGame, and then look
 * at the record, the file and the log. The limit guards act on the whole process, so they live in
 * short inner blocks that end before the steps that need a working disk.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>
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

// A row of the damage table. The place is either a field's path, such as busDatas[0].PaintId, or a
// reason for refusing the whole file.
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

// Empty objects are enough for bus records, as the keys they lack take default values on reading;
// only the count matters.
Json Buses(size_t count) { return Json(std::vector<Json>(count, Json::object())); }

// Lowers a limit of this process for the life of the guard: the failures a save or load meets on
// a real machine (a full disk, no file handles left) even for root, whom permission bits do not stop.
class ProcessLimit {
 public:
  // Changes only the soft limit. The hard one stays, which lets the destructor raise the soft
  // limit again without privileges. Tests assert ok() before going on, since without the limit in
  // force they would prove nothing.
  ProcessLimit(int resource, rlim_t value) : resource_(resource) {
    ::getrlimit(resource_, &saved_);
    rlimit tight = saved_;
    tight.rlim_cur = value;
    ok_ = ::setrlimit(resource_, &tight) == 0;
  }
  ~ProcessLimit() { ::setrlimit(resource_, &saved_); }
  bool ok() const { return ok_; }

 private:
  int resource_;
  rlimit saved_{};
  bool ok_ = false;
};

// Every write into a file fails as on a full disk (EFBIG rather than ENOSPC, the same failed write).
class FullDisk {
 public:
  // Members are initialised in declaration order, so SIGXFSZ is ignored before the size limit
  // drops to 0. Under the signal's default action the first write would end the process instead of
  // failing with EFBIG.
  FullDisk() : previous_(std::signal(SIGXFSZ, SIG_IGN)), limit_(RLIMIT_FSIZE, 0) {}
  ~FullDisk() { std::signal(SIGXFSZ, previous_); }
  bool ok() const { return limit_.ok(); }

 private:
  void (*previous_)(int);
  ProcessLimit limit_;
};

// No file can be opened: a read of the save file fails the way an I/O error makes it fail.
class NoFileHandles {
 public:
  NoFileHandles() : limit_(RLIMIT_NOFILE, LowestFreeHandle()) {}
  bool ok() const { return limit_.ok(); }

 private:
  // open returns the lowest unused descriptor, and RLIMIT_NOFILE is one above the highest number
  // allowed. With 0 to 4 in use it returns 5, and a limit of 5 then refuses new descriptors while
  // the open ones go on working.
  static rlim_t LowestFreeHandle() {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(fd);
    return static_cast<rlim_t>(fd);
  }
  ProcessLimit limit_;
};

}  // namespace

class SaveFileRecoveryFixture : public SaveFileTestBase {
 protected:
  // The file a load leaves behind is whole, holds defaults and passes the next load.
  void ExpectDefaultsAndALoadableFile(const std::string& name) {
    EXPECT_TRUE(TamperWarningLogged()) << name;
    // The defaults 1500 and 0 differ from the 900 coins and bus 3 saved before the damage, so
    // values kept from the damaged file would show.
    EXPECT_EQ(record().UserCoins, 1500) << name;
    EXPECT_EQ(record().currentBus, 0) << name;
    EXPECT_EQ(FileJson()["UserCoins"], 1500) << name;
    EXPECT_TRUE(NextLoadAccepts()) << name;
  }
};

TEST_F(SaveFileRecoveryFixture, ADamagedFileCountsAsChangedGivesDefaultsAndIsRewritten) {
  // The place also pins the position inside a list: in [true, 0, ...] the bad entry is
  // missionModeLevels[1]. The garbage row passes its length because its first byte is zero, where
  // a plain C string would end.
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
         // No integer type of the JSON library holds these 30 digits, so they are spliced into the
         // text. Writing 0 first gives a known string to search for, in the spacing that dump(4)
         // uses.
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
      // Over the bounds of a real record, even where no hash guards the field.
      {"a file over 1 MB",
       [](const Json& f) { return With(f, "padding", std::string(game::SaveDataJson::kMaxBytes, ' ')); },
       "larger than 1048576 bytes"},
      {"a profile name over 4 KiB", [](const Json& f) { return With(f, "profileName", std::string(4097, 'n')); },
       "profileName"},
      {"a company name of 500 KB", [](const Json& f) { return With(f, "CompanyName", std::string(500000, 'c')); },
       "CompanyName"},
      {"257 bus records", [](const Json& f) { return With(f, "busDatas", Buses(257)); }, "busDatas"},
      {"a bus unlock list of 257 entries",
       [](const Json& f) {
         Json buses = Buses(1);
         buses[0]["unlockedRims"] = std::vector<bool>(257, false);
         return With(f, "busDatas", buses);
       },
       "busDatas[0].unlockedRims"},
  };
  for (const auto& c : cases) {
    // SavedFile makes a good file anew for each row, so no row builds on what the one before left.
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
  // 2147483647 and -2147483648 are the last values that fit; the damage table has 2147483648 and
  // -2147483649 refused in the same two fields.
  file["currentBus"] = INT_MAX;
  file["sat1"] = INT_MIN;
  WriteJson(file);
  SaveLoadManager::LoadGame();
  EXPECT_FALSE(TamperWarningLogged());
  EXPECT_EQ(record().currentBus, INT_MAX);
  EXPECT_EQ(record().sat1, INT_MIN);
}

TEST_F(SaveFileRecoveryFixture, NamesAndListsAtTheirBoundsAreAccepted) {
  Json file = SavedFile(900, 3);
  // The bounds are inclusive: 4096 bytes and 256 entries pass here, while the damage table has
  // 4097 and 257 refused.
  file["profileName"] = std::string(4096, 'n');
  file["busDatas"] = Buses(256);
  file["busDatas"][0]["unlockedRims"] = std::vector<bool>(256, true);
  WriteJson(file);
  SaveLoadManager::LoadGame();
  EXPECT_FALSE(TamperWarningLogged());
  EXPECT_EQ(record().profileName.size(), 4096u);
  EXPECT_EQ(record().busDatas.size(), 256u);
  EXPECT_EQ(record().busDatas[0].unlockedRims.size(), 256u);
}

TEST_F(SaveFileRecoveryFixture, NamesOfAnyLengthAreSavedSoThatTheFileLoadsAgain) {
  // Saving cuts the name, because a load would refuse one of 50000 bytes and fall back to
  // defaults. Each bad byte becomes three, so the second name is saved as 1024 * 3 = 3072 bytes,
  // still within the 4096 that a load accepts.
  const struct {
    const char* name;
    std::string typed;
    std::string saved;  // as the next load reads it
  } cases[] = {
      {"a long name", std::string(50000, 'n'), std::string(1024, 'n')},
      {"bytes that are not UTF-8", std::string(50000, '\xff'),
       [] {
         std::string replaced;
         for (int i = 0; i < 1024; ++i) replaced += "\xef\xbf\xbd";  // U+FFFD for each byte
         return replaced;
       }()},
  };
  for (const auto& c : cases) {
    record().UserCoins = 900;
    record().profileName = c.typed;
    SaveLoadManager::SaveGame();
    log().ClearHistory();
    SaveLoadManager::LoadGame();
    EXPECT_FALSE(TamperWarningLogged()) << c.name;
    EXPECT_EQ(record().UserCoins, 900) << c.name;
    EXPECT_EQ(record().profileName, c.saved) << c.name;
  }
}

TEST_F(SaveFileRecoveryFixture, AFileOfAHundredThousandKeysLoadsAndKeepsItsOrderWhenSaved) {
  // Short unknown keys just under 1 MB: the reader must not slow down with the count of keys.
  std::string text = SavedFile(900, 3).dump(4);
  text.pop_back();  // the closing brace
  static constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // i is written as three base-62 digits, lowest first, so all keys differ: 0 gives aaa, 62 gives
  // aba and 99999 gives 3aA. At 8 bytes an entry they add 800000 bytes, which leaves room below
  // the limit of 1048576. The record has no key of three characters, so none of its values is
  // overridden.
  for (int i = 0; i < 100000; ++i)
    text += std::string(",\"") + kDigits[i % 62] + kDigits[i / 62 % 62] + kDigits[i / 3844] + "\":0";
  text += "}";
  ASSERT_LT(text.size(), game::SaveDataJson::kMaxBytes);
  WriteFile(text);
  SaveLoadManager::LoadGame();
  EXPECT_FALSE(TamperWarningLogged());
  EXPECT_EQ(record().UserCoins, 900);
  EXPECT_EQ(record().currentBus, 3);

  SaveLoadManager::SaveGame();
  // The extra keys are gone, since the save builds its text from the record and not from the file
  // that was read.
  EXPECT_EQ(FileText(), game::SaveDataJson::Text(record())) << "the save writes the record's own keys in order";
}

TEST_F(SaveFileRecoveryFixture, ASaveCutOffBeforeItsRenameLeavesThePreviousSaveInForce) {
  // The state a crash or power loss leaves mid-save: the new contents half-written into the
  // temporary file next to the previous, complete save.
  SavedFile(900, 3);
  const std::string leftover = data().PathOf("SaveFile.json.tmp-k3Zq9w");
  const std::string halfWritten = "{\n    \"UserCoins\": 99";
  std::ofstream(leftover, std::ios::binary) << halfWritten;
  // A value the file does not hold, so the 900 below shows that the load read the file.
  record().UserCoins = 1;
  SaveLoadManager::LoadGame();
  EXPECT_TRUE(log().history().empty());
  EXPECT_EQ(record().UserCoins, 900);

  record().UserCoins = 950;
  SaveLoadManager::SaveGame();
  // Each save writes a temporary of its own name, so the cut-off one is never renamed in.
  EXPECT_EQ(fs::file_size(leftover), halfWritten.size()) << "the leftover is left as it was";
  EXPECT_TRUE(NextLoadAccepts());
  EXPECT_EQ(record().UserCoins, 950);
}

TEST_F(SaveFileRecoveryFixture, AFailedSaveKeepsThePreviousFileAndLaterLoadsKeepTheRecordUntilASaveSucceeds) {
  SavedFile(900, 3);
  const std::string previous = FileText();
  {
    FullDisk full;
    ASSERT_TRUE(full.ok());
    record().UserCoins = 1600;
    // What the main menu's coin operations do: save, then read the balance back.
    SaveLoadManager::SaveGame();
    // The limit stops writes and not reads, so the old file with its 900 coins is still readable
    // here. The manager keeps 1600 because that save is outstanding, and the load tries it again.
    SaveLoadManager::LoadGame();
    EXPECT_EQ(record().UserCoins, 1600) << "the old file is not read back over the record";
    record().UserCoins = 1700;
    SaveLoadManager::SaveGame();
    SaveLoadManager::LoadGame();
    EXPECT_EQ(record().UserCoins, 1700);
    EXPECT_EQ(record().currentBus, 3);
  }
  EXPECT_EQ(FileText(), previous) << "no failed save touched the file";
  // The four failed writes are the save of 1600, the load after it, the save of 1700 and the load
  // after that.
  EXPECT_EQ(CountAt(LogLevel::Error), 4) << "one error per failed save, the loads' retries included";
  EXPECT_FALSE(TamperWarningLogged());
  for (const auto& [level, line] : log().history())
    if (level == LogLevel::Error) {
      EXPECT_NE(line.find(path()), std::string::npos) << line;
    }

  // With the limit lifted the outstanding save goes through, so the load ends with 1700 and not
  // with the old file's 900.
  SaveLoadManager::LoadGame();
  EXPECT_EQ(record().UserCoins, 1700);
  EXPECT_EQ(FileJson()["UserCoins"], 1700) << "the load saved the record in memory";
  EXPECT_TRUE(NextLoadAccepts());
  EXPECT_EQ(record().UserCoins, 1700);
}

TEST_F(SaveFileRecoveryFixture, AFolderThatCannotBeMadeLogsOneErrorPerSaveAndKeepsTheRecord) {
  // A plain file where the data folder should be: no user, root included, can write there.
  const std::string blocker = engine->data().root() + "/blocker";
  std::ofstream(blocker) << "x";
  // The folder's path runs through a plain file, so creating it fails with ENOTDIR, whose message
  // text is looked for below.
  const engine::DataFolder blocked(blocker + "/data");
  SaveLoadManager::Use(blocked, log());

  SaveLoadManager::LoadGame();
  EXPECT_EQ(record(), SavedDefaults());
  // There is no file to load, so the load tries to write the defaults, and that write is the one
  // that fails.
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
  // The folder is a local object, so the manager lets go of it while it still exists.
  SaveLoadManager::Release(blocked);
}

TEST_F(SaveFileRecoveryFixture, AReadOnlyFolderLogsOneErrorPerSaveAndKeepsTheRecord) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  // Mode 0555 still allows listing and entering the folder but not creating files in it, which a
  // save needs for its temporary file.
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

TEST_F(SaveFileRecoveryFixture, AFileThatCannotBeReadAtStartIsLeftAloneAndTheGameGoesOnInMemory) {
  SavedFile(900, 3);
  const std::string previous = FileText();
  // A new run: a fresh record that has never seen the file.
  SaveData::Instance = std::make_unique<SaveData>();
  // Attaching the manager again makes the load below the first of the new run. The next test has a
  // successful load at this point instead, and there the record in memory wins over the file.
  SaveLoadManager::Use(data(), log());
  {
    NoFileHandles none;
    ASSERT_TRUE(none.ok());
    SaveLoadManager::LoadGame();
  }
  EXPECT_EQ(CountAt(LogLevel::Error), 1);
  EXPECT_TRUE(Logged(LogLevel::Error, "Could not read the save file " + path() + ": cannot open " + path() +
                                          "; it is left as it is and the progress stays in memory"));
  EXPECT_FALSE(TamperWarningLogged()) << "a file that was not read is not a changed file";
  EXPECT_EQ(record().UserCoins, 1500) << "the game plays on with the record in memory";
  EXPECT_EQ(FileText(), previous);

  // Until the file has been read, no save replaces it: it holds the player's coins.
  record().UserCoins = 1700;
  // The guard is gone and the disk would take this write; the manager itself refuses it and logs
  // the second error.
  SaveLoadManager::SaveGame();
  EXPECT_EQ(CountAt(LogLevel::Error), 2);
  EXPECT_EQ(FileText(), previous);

  // The 1700 in memory is given up, as it grew from the defaults and not from the player's 900.
  SaveLoadManager::LoadGame();
  EXPECT_EQ(record().UserCoins, 900) << "once readable, the file's record is the player's";
  EXPECT_EQ(record().currentBus, 3);
  EXPECT_TRUE(NextLoadAccepts());
}

TEST_F(SaveFileRecoveryFixture, AFileThatCannotBeReadLaterKeepsTheRecordAndTheNextReadableLoadSavesIt) {
  SavedFile(900, 3);
  // This load succeeds, so the record in memory descends from the file. Progress made on top of it
  // is therefore newer than the file and must survive the failed read that follows.
  SaveLoadManager::LoadGame();
  const std::string previous = FileText();
  {
    NoFileHandles none;
    ASSERT_TRUE(none.ok());
    SaveLoadManager::LoadGame();
  }
  EXPECT_EQ(CountAt(LogLevel::Error), 1);
  EXPECT_EQ(record().UserCoins, 900);
  record().UserCoins = 1000;
  // Refused although file handles are free again: no load has read the file since the failure.
  SaveLoadManager::SaveGame();
  EXPECT_EQ(FileText(), previous) << "a file that could not be read is kept";

  SaveLoadManager::LoadGame();
  EXPECT_EQ(record().UserCoins, 1000) << "the record is newer than the file it came from";
  EXPECT_EQ(FileJson()["UserCoins"], 1000);
  EXPECT_TRUE(NextLoadAccepts());
  EXPECT_EQ(record().UserCoins, 1000);
}
