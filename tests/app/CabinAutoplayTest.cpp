// End to end: `busgame --headless --autoplay wheel` and `--autoplay talk` on the real main menu and
// career level: every entry of the option wheel does what it names on the bus, and every
// passenger request is answered both ways. Each run repeats its timeline exactly.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/App.h"
#include "app/Options.h"
#include "support/TestEngine.h"

namespace {

struct CabinRun {
  int exitCode = -1;
  std::string out;
};

CabinRun Autoplay(const std::string& name, std::uint64_t seed) {
  testing_support::TempFolder data;
  app::Options options;
  options.headless = true;
  options.autoplay = name;
  options.seed = seed;
  options.dataDir = data.path();
  options.logLevel = engine::LogLevel::Off;
  std::ostringstream out, err;
  CabinRun run;
  run.exitCode = app::RunApp(options, out, err);
  run.out = out.str() + err.str();
  return run;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(CabinAutoplay, TheWheelAutoplayUsesEveryEntryAndRepeatsItself) {
  const CabinRun first = Autoplay("wheel", 3);
  ASSERT_EQ(first.exitCode, 0) << first.out;
  // Seven switches and the air conditioning.
  EXPECT_EQ(Count(first.out, "lamp green"), 8) << first.out;
  EXPECT_NE(first.out.find("the wipers sweep"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("autoplay wheel: passed"), std::string::npos) << first.out;
  EXPECT_EQ(Autoplay("wheel", 3).out, first.out);
}

TEST(CabinAutoplay, TheTalkAutoplayAnswersEveryRequestBothWays) {
  const CabinRun run = Autoplay("talk", 5);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(Count(run.out, "(PassengerHappy)"), 5) << run.out;
  EXPECT_EQ(Count(run.out, "(PassengerSad)"), 5) << run.out;
  EXPECT_EQ(Count(run.out, "the wheel turned to the air conditioning"), 1) << run.out;
  EXPECT_NE(run.out.find("autoplay talk: passed"), std::string::npos) << run.out;
}
