// The log file: never written through a link, and kept to a few megabytes by moving a full one to
// busgame.log.1.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "support/TestEngine.h"
#include "support/TestFiles.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

using testing_support::ReadFile;

}  // namespace

// The link is tried twice, first on a Log alone and then through a whole Engine that opens its log
// at start. In both, the lines logged afterwards must not reach the link's target.
TEST(LogFile, ALinkWhereTheLogGoesGivesOneWarningAndNoFileLog) {
  testing_support::TempFolder folder, outside;
  const fs::path victim = fs::path(outside.path()) / "victim";
  std::ofstream(victim) << "keep\n";
  fs::create_symlink(victim, fs::path(folder.path()) / "busgame.log");
  {
    Log log;
    log.SetConsoleLevel(LogLevel::Off);
    EXPECT_FALSE(log.OpenFile(folder.path() + "/busgame.log"));
    EXPECT_FALSE(log.fileError().empty());
    log.Info("a line");
  }
  EngineConfig config = testing_support::TestConfig(folder.path());
  config.logToFile = true;
  Engine engine(config);
  engine.log().Info("another line");
  int warnings = 0;
  // The comparison adds 1 for a warning that names the file. The Info line is not counted, and
  // exactly one warning means the failure is not repeated for later lines.
  for (const auto& [level, line] : engine.log().history())
    warnings += level == LogLevel::Warning && line.find("busgame.log") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(ReadFile(victim), "keep\n");
  EXPECT_TRUE(fs::is_symlink(fs::path(folder.path()) / "busgame.log"));
}

// The limit is 200 bytes and the file at the path already holds 301, so opening it moves it over
// the older ".1", whose text is lost. After that the log starts empty and fills up again.
TEST(LogFile, AFullLogMovesToItsOlderNameAtStartAndDuringARun) {
  testing_support::TempFolder folder;
  const std::string path = folder.path() + "/busgame.log";
  std::ofstream(path + ".1") << "the oldest run\n";
  std::ofstream(path) << std::string(300, 'x') << "\n";
  Log log;
  log.SetConsoleLevel(LogLevel::Off);
  log.SetFileSizeLimit(200);
  ASSERT_TRUE(log.OpenFile(path));
  EXPECT_EQ(ReadFile(path + ".1"), std::string(300, 'x') + "\n") << "a full log is moved aside at start";
  EXPECT_EQ(ReadFile(path), "");

  std::string last;
  // Counting from 100 keeps each line at 16 bytes, so 30 lines make 480 bytes and the log has to
  // move during the loop.
  for (int i = 0; i < 30; ++i) {
    last = "[info] line " + std::to_string(100 + i) + "\n";
    log.Info("line " + std::to_string(100 + i));
  }
  const std::string current = ReadFile(path), older = ReadFile(path + ".1");
  // A file may pass the limit by at most the line that filled it: 200 + 16 = 216 bytes. Together
  // with the lower bound of 200, this leaves room for just 13 whole lines, 208 bytes, in the older
  // file.
  EXPECT_LE(current.size(), 200u + last.size());
  EXPECT_LE(older.size(), 200u + last.size());
  EXPECT_GE(older.size(), 200u) << "moved aside once full";
  ASSERT_GE(current.size(), last.size());
  EXPECT_EQ(current.substr(current.size() - last.size()), last) << "the newest line is in the log";
  // No line is lost between the two files: the older one ends just before the log begins.
  const int firstInLog = std::stoi(current.substr(current.find("line ") + 5));
  const std::string before = "[info] line " + std::to_string(firstInLog - 1) + "\n";
  ASSERT_GE(older.size(), before.size());
  EXPECT_EQ(older.substr(older.size() - before.size()), before);
}
