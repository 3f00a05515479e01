// A run's data folder: one that cannot be made ends the run with its name, and a second copy of
// the game on a folder in use is turned away before it writes anything there.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/Options.h"
#include "support/TestEngine.h"

namespace {

struct RunResult {
  int exitCode = -1;
  std::string err;
};

RunResult RunOn(const std::string& dataDir) {
  app::Options options;
  options.headless = true;
  options.frames = 1;
  options.dataDir = dataDir;
  options.logLevel = engine::LogLevel::Off;
  std::ostringstream out, err;
  RunResult run;
  run.exitCode = app::RunApp(options, out, err);
  run.err = err.str();
  return run;
}

}  // namespace

TEST(AppDataFolder, AFolderThatCannotBeMadeEndsTheRunNamingIt) {
  testing_support::TempFolder folder;
  std::ofstream(folder.path() + "/file") << "not a folder";
  const struct {
    const char* name;
    std::string dir;
  } cases[] = {{"a name longer than a file name may be", folder.path() + "/" + std::string(300, 'a')},
               {"a folder under a file", folder.path() + "/file/x"}};
  for (const auto& c : cases) {
    const RunResult run = RunOn(c.dir);
    EXPECT_EQ(run.exitCode, 1) << c.name;
    EXPECT_NE(run.err.find("data folder " + c.dir), std::string::npos) << c.name << ": " << run.err;
  }
}

TEST(AppDataFolder, ASecondCopyOnAFolderInUseIsTurnedAway) {
  testing_support::TempFolder folder;
  // Another copy of the game: its own open of the lock file, which flock tells apart from ours.
  const int other = ::open((folder.path() + "/busgame.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  const RunResult refused = RunOn(folder.path());
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("another copy of the game is using the data folder " + folder.path()), std::string::npos)
      << refused.err;
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/SaveFile.json")) << "the refused copy saved nothing";
  ::close(other);
  const RunResult alone = RunOn(folder.path());
  EXPECT_EQ(alone.exitCode, 0) << alone.err;
}
