// End to end: `busgame --headless --autoplay NAME` on the real CutsceneRoad level, with the
// driver's start scene watched to its end and skipped. Both must show every scene in order and
// pass the level at the airport; the skipped run gets the driving screen back at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppRunOutput.h"
#include "app/Options.h"
#include "support/TestEngine.h"

TEST(CutsceneRoadAutoplay, WatchedAndSkippedTheStartSceneHandsOverAndEveryLaterSceneGivesTheRoadBack) {
  const std::vector<std::string> later = {"herd crossed: the road is free",
                                          "children crossed: the road is free",
                                          "instruction: PLEASE OPEN THE DOOR FOR PASSENGERS",
                                          "doors closed",
                                          "landing over: the traveller is at the kerb",
                                          "level passed"};
  const struct {
    const char* name;
    std::vector<std::string> start;  // the start scene's lines, in order
  } cases[] = {
      {"cutscenes",
       {"driver: Good morning, boss. The bus is ready and so am I.", "station manager: Good morning.",
        "start scene over"}},
      {"cutscenes-skip", {"start scene skipped", "start scene over"}},
  };
  for (const auto& c : cases) {
    const app_test::RunOutput run = app_test::RunWith(app_test::AutoplayOptions(c.name, 1));
    EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << run.out << run.err;
    std::vector<std::string> lines = c.start;
    lines.insert(lines.end(), later.begin(), later.end());
    app_test::ExpectLinesInOrder(run.out, lines, c.name);
    EXPECT_EQ(run.out.find("driver: ") == std::string::npos, std::string(c.name) == "cutscenes-skip")
        << c.name << ": a skipped scene speaks no line";
  }
}
