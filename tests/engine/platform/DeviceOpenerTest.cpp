// The link opener: the program gets the address alone, without a shell and with only the
// desktop's part of the environment, is never left behind as a zombie, and a headless run starts
// nothing.

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/ScopedEnv.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "support/TestEngine.h"
#include "support/TestFiles.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

using testing_support::ReadFile;

// The processes whose parent is this one, zombies included.
std::set<int> ChildProcesses() {
  std::set<int> children;
  DIR* proc = ::opendir("/proc");
  if (!proc) return children;
  while (const dirent* entry = ::readdir(proc)) {
    const int pid = std::atoi(entry->d_name);
    if (pid <= 0) continue;
    const std::string stat = ReadFile("/proc/" + std::string(entry->d_name) + "/stat");
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 2));
    char state = 0;
    int parent = 0;
    rest >> state >> parent;
    if (parent == ::getpid()) children.insert(pid);
  }
  ::closedir(proc);
  return children;
}

// A stand-in for xdg-open that records its arguments and its environment.
std::string WriteStubOpener(const testing_support::TempFolder& folder) {
  const std::string path = folder.path() + "/opener";
  std::ofstream(path) << "#!/bin/sh\n"
                         "env > \"${0%/*}/env.txt\"\n"
                         "printf '%s|%s\\n' \"$#\" \"$1\" >> \"${0%/*}/args.txt\"\n";
  ::chmod(path.c_str(), 0755);
  return path;
}

}  // namespace

TEST(DeviceOpener, TheProgramGetsTheAddressAndTheDesktopsEnvironmentAndLeavesNoZombie) {
  testing_support::TempFolder folder;
  app_test::ScopedEnv display("DISPLAY", ":42");
  app_test::ScopedEnv secret("BUSGAME_OPENER_TEST_SECRET", "kept by the game");
  Device device;
  device.openerProgram = WriteStubOpener(folder);
  const std::set<int> before = ChildProcesses();
  // Every opener inherits the write end; reading to its end waits for the last one to finish,
  // without a clock.
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const std::string address = "https://example.org/a;touch${IFS}pwned&b=1";
  constexpr int kTaps = 20;
  for (int i = 0; i < kTaps; ++i) EXPECT_TRUE(device.OpenURL(address));
  ::close(pipeEnds[1]);
  char buffer[64];
  while (::read(pipeEnds[0], buffer, sizeof buffer) > 0) {
  }
  ::close(pipeEnds[0]);

  std::string expectedArgs;
  for (int i = 0; i < kTaps; ++i) expectedArgs += "1|" + address + "\n";
  EXPECT_EQ(ReadFile(folder.path() + "/args.txt"), expectedArgs) << "one argument each, never through a shell";
  EXPECT_FALSE(fs::exists(folder.path() + "/pwned"));
  const std::string env = ReadFile(folder.path() + "/env.txt");
  EXPECT_NE(env.find("DISPLAY=:42\n"), std::string::npos) << env;
  EXPECT_NE(env.find("PATH="), std::string::npos) << env;
  EXPECT_EQ(env.find("BUSGAME_OPENER_TEST_SECRET"), std::string::npos) << env;
  for (int child : ChildProcesses())
    EXPECT_TRUE(before.count(child)) << "process " << child << " was left behind by the opener";
}

TEST(DeviceOpener, NothingStartsHeadlessOrWithoutTheProgram) {
  testing_support::TempFolder folder;
  const std::string stub = WriteStubOpener(folder);
  const struct {
    const char* name;
    bool headless;
    std::string program;
    const char* logged;
  } cases[] = {{"headless", true, stub, "headless"},
               {"no such program", false, folder.path() + "/missing-opener", "missing-opener"},
               {"not on PATH", false, "busgame-no-such-opener", "busgame-no-such-opener"}};
  for (const auto& c : cases) {
    Log log;
    log.SetConsoleLevel(LogLevel::Off);
    Device device(&log);
    device.headless = c.headless;
    device.openerProgram = c.program;
    EXPECT_FALSE(device.OpenURL("https://example.org")) << c.name;
    EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    EXPECT_TRUE(log.Contains("https://example.org")) << c.name;
  }
  EXPECT_FALSE(fs::exists(folder.path() + "/args.txt"));
}
