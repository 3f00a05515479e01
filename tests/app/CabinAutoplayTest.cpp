// End to end: `busgame --headless --autoplay wheel` and `--autoplay talk` on the real main menu and
// career level: every entry of the option wheel does what it names on the bus, and every
// passenger request is answered both ways. Each run repeats its timeline exactly.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/App.h"
#include "app/AppRunOutput.h"
#include "app/Options.h"
#include "support/TestEngine.h"

namespace {

// The timeline with what went to the error stream after it.
app_test::RunOutput Autoplay(const std::string& name, std::uint64_t seed) {
  app_test::RunOutput run = app_test::RunWith(app_test::AutoplayOptions(name, seed));
  run.out += run.err;
  return run;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(CabinAutoplay, TheWheelAutoplayUsesEveryEntryAndRepeatsItself) {
  const app_test::RunOutput first = Autoplay("wheel", 3);
  ASSERT_EQ(first.exitCode, 0) << first.out;
  // Seven switches and the air conditioning.
  EXPECT_EQ(Count(first.out, "lamp green"), 8) << first.out;
  EXPECT_NE(first.out.find("the wipers sweep"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("autoplay wheel: passed"), std::string::npos) << first.out;
  EXPECT_EQ(Autoplay("wheel", 3).out, first.out);
}

TEST(CabinAutoplay, TheTalkAutoplayAnswersEveryRequestBothWays) {
  const app_test::RunOutput run = Autoplay("talk", 5);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(Count(run.out, "(PassengerHappy)"), 5) << run.out;
  EXPECT_EQ(Count(run.out, "(PassengerSad)"), 5) << run.out;
  EXPECT_EQ(Count(run.out, "the wheel turned to the air conditioning"), 1) << run.out;
  EXPECT_NE(run.out.find("autoplay talk: passed"), std::string::npos) << run.out;
}
