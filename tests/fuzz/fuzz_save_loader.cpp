// Feeds arbitrary bytes to the save loader as SaveFile.json. Whatever the file holds, a load
// must leave a usable record (the menus index its fixed lists) and a file that the next load
// accepts as it is.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "support/TestEngine.h"

namespace {

// A fixed salt keeps the corpus file's hash valid whatever the build or environment say.
constexpr const char* kSalt = "FuzzSalt";

struct Session {
  testing_support::TempFolder folder;
  engine::DataFolder data{folder.path()};
  engine::Log log;
  Session() {
    log.SetConsoleLevel(engine::LogLevel::Off);
    game::SaveLoadManager::Use(data, log, kSalt);
  }
};

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

// Every input costs a few synced writes of the save file; in a RAM folder a sync costs nothing, on
// a busy disk it can stall for seconds and trip the fuzzer's timeout.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::error_code error;
  if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory("/dev/shm", error))
    ::setenv("TMPDIR", "/dev/shm", 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static Session session;
  session.log.ClearHistory();
  game::SaveData::Instance = std::make_unique<game::SaveData>();
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  if (!session.data.Write("SaveFile.json", text)) return 0;

  game::SaveLoadManager::LoadGame();
  const game::SaveData& record = *game::SaveData::Instance;
  Check(record.isPlayerUnlocked.size() == 3);
  Check(record.missionModeLevels.size() == 6);
  Check(session.data.Exists("SaveFile.json"));

  // What the load left behind passes the next load untouched.
  const game::SaveData loaded = record;
  session.log.ClearHistory();
  game::SaveLoadManager::LoadGame();
  Check(!session.log.Contains("Changes Detected"));
  Check(*game::SaveData::Instance == loaded);
  return 0;
}
