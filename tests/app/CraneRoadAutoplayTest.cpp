// End to end: the CraneRoad's autoplays on the real scene. `--autoplay crane` waits out the rock
// fall, lifts both rocks into the skip with the crane's hold buttons and drives on; `--autoplay
// weather` drives through the rain, the snow and the leaves. The crane's run repeats exactly.

#include <gtest/gtest.h>

#include <string>

#include "app/AppRunOutput.h"
#include "support/TestEngine.h"

namespace {

app_test::RunOutput Autoplay(const std::string& name, const std::string& dataDir) {
  return app_test::RunIn(app_test::AutoplayOptions(name, 1), dataDir);
}

// The timeline without the save system's log lines, which carry the data folder's path.
std::string Timeline(const std::string& out) {
  std::string kept;
  size_t from = 0;
  while (from < out.size()) {
    size_t to = out.find('\n', from);
    if (to == std::string::npos) to = out.size();
    const std::string line = out.substr(from, to - from);
    if (line.rfind("[ ", 0) == 0 && line.find("autoplay") == std::string::npos) kept += line + "\n";
    from = to + 1;
  }
  return kept;
}

}  // namespace

TEST(CraneRoadAutoplay, TheCraneClearsBothRocksAndTheBusDrivesOnTheSameWayEveryRun) {
  testing_support::TempFolder first, second;
  const app_test::RunOutput run = Autoplay("crane", first.path());
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  for (const char* line :
       {"] rocks on the road: ROCKS HAVE FALLEN ON THE ROAD", "] first rock on the hook", "] first rock in the skip",
        "] second rock in the skip", "] road cleared: ROUTE HAS BEEN CLEARED YOU CAN MOVE AHEAD", "past the rock fall",
        "autoplay crane: passed"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  const app_test::RunOutput again = Autoplay("crane", second.path());
  ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
  EXPECT_EQ(Timeline(again.out), Timeline(run.out));
}

TEST(CraneRoadAutoplay, TheBusDrivesIntoTheRainOutOfItIntoTheSnowAndThroughTheLeaves) {
  testing_support::TempFolder data;
  const app_test::RunOutput run = Autoplay("weather", data.path());
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const size_t rain = run.out.find("] rain falling around the bus");
  const size_t dry = run.out.find("] out of the rain");
  const size_t snow = run.out.find("] snow falling around the bus");
  const size_t leaves = run.out.find("] leaves falling in the woods");
  const size_t settled = run.out.find("] the leaves have settled");
  ASSERT_NE(settled, std::string::npos) << run.out;
  EXPECT_LT(rain, dry);
  EXPECT_LT(dry, snow);
  EXPECT_LT(snow, leaves);
  EXPECT_LT(leaves, settled);
}
