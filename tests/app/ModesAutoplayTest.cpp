// End to end: `busgame --headless --autoplay modes` on the real main menu: the locks of a fresh
// record, the lists after two courtesy levels, a mission opened by its advert, and the race's
// matchmaking up to the loading screen. It starts on a fresh data folder and repeats its timeline.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppRunOutput.h"
#include "app/Options.h"

TEST(ModesAutoplay, TheModeListsOpenAsTheRecordSaysAndTheRaceReachesItsLoadingScreen) {
  app_test::RunOutput run = app_test::RunWith(app_test::AutoplayOptions("modes", 1));
  run.out += run.err;
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const std::vector<std::string> lines = {
      "mode selection: courtesy 1/9 and missions open, school bus and race locked",
      "courtesy list: level 1 open, levels 2 to 9 locked",
      "mission list: six missions, each shown locked until pressed",
      "mode selection after courtesy level 2: courtesy 3/9, school bus and race open",
      "courtesy list: levels 1 to 3 open, 4 to 9 locked",
      "school-bus list: level 1 open, 2 and 3 pressable but still locked to look at, 4 to 8 locked",
      "the advert is up, the mission still locked",
      "advert closed: mission 4 open",
      "loading CarrerMode with currentMission 3",
      "race: the back key leaves the matchmaking for the mode selection",
      "race: opponent 1 settled on",
      "race: opponent 3 settled on",
      "race: opponent 2 settled on",
      "race: loading RaceMode against",
  };
  app_test::ExpectLinesInOrder(run.out, lines, "modes");
  EXPECT_NE(run.out.find("autoplay modes: passed"), std::string::npos) << run.out;
  app_test::RunOutput again = app_test::RunWith(app_test::AutoplayOptions("modes", 1));
  again.out += again.err;
  EXPECT_EQ(again.out, run.out);
}
