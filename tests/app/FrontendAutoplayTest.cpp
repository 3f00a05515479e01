// End to end: `busgame --headless --autoplay menu`, `daily` and `adverts` on the real scenes: every
// panel of the main menu and back, the settings kept, the daily prize's day rules, every rewarded
// offer paid. Each run starts on a fresh data folder and repeats its timeline exactly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppRunOutput.h"
#include "app/Options.h"
#include "support/TestEngine.h"

namespace {

app_test::RunOutput Autoplay(const std::string& name) {
  app_test::RunOutput run = app_test::RunWith(app_test::AutoplayOptions(name, 1));
  run.out += run.err;
  return run;
}

}  // namespace

TEST(FrontendAutoplay, EachFrontEndAutoplayPassesWithItsStepsAndRepeatsItself) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;  // on the timeline, in this order
  };
  const Case cases[] = {
      {"menu",
       {"mode selection and career map: back twice", "coin shop: back", "profile and avatars: back twice",
        "daily prize: back", "exit question: back answers no", "after the restart: every setting as it was left"}},
      {"daily",
       {"claimed: 500 coins", "six hours later: refused", "clock set back a day: refused",
        "next day: claimed 750 coins"}},
      {"adverts",
       {"offer 0: advert up", "+1000 coins", "offer 2: advert up", "+4000 coins", "adverts off: the offer pays at once",
        "meal with an advert", "drink with an advert", "fuel with an advert", "double pay with an advert: +150 coins"}},
  };
  for (const Case& c : cases) {
    const app_test::RunOutput run = Autoplay(c.name);
    ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.out;
    app_test::ExpectLinesInOrder(run.out, c.lines, c.name);
    EXPECT_NE(run.out.find(std::string("autoplay ") + c.name + ": passed"), std::string::npos) << run.out;
    EXPECT_EQ(Autoplay(c.name).out, run.out) << c.name;
  }
}
