// End to end: `busgame --headless --autoplay NAME` on the real RoadsideYard level, for each roadside
// activity alone and for all four in a row (the tyre change, the meal stop, the hotel, the
// inspection). Each must reach its end and say so; the run in a row also shows that the phone
// closes again at the hotel after it closed once at the meal stop.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppRunOutput.h"
#include "app/Options.h"
#include "support/TestEngine.h"

namespace {

app_test::RunOutput Autoplay(const std::string& name) { return app_test::RunWith(app_test::AutoplayOptions(name, 1)); }

}  // namespace

TEST(RoadsideYardAutoplay, EachActivityAndAllFourInARowReachTheirEndAndDriveOn) {
  const struct {
    const char* name;
    std::vector<std::string> lines;  // timeline lines that must show, in this order
  } cases[] = {
      {"tyre",
       {"the front left tyre is flat", "bus lifted, drill ready", "flat tyre off", "spare tyre on",
        "tyre changed: TIRE HAS BEEN CHANGED NOW YOU CAN MOVE AHEAD", "to the meal stop"}},
      {"meal",
       {"meal ordered: BURGER MEAL", "drink ordered: COLA", "phone closed, rest button shown", "eating and drinking",
        "rested: YOU HAVE TAKEN SOME REST NOW YOU CAN MOVE AHEAD", "to the hotel"}},
      {"hotel",
       {"objective: YOU HAVE REACHED THE HOTEL EAT SOME FOOD AND TAKE SOME REST", "dinner ordered, phone closed",
        "resting", "to the inspection"}},
      {"inspection", {"checked 1/5: TYRES", "checked 5/5: DOORS", "inspection passed", "to the end of the yard"}},
      {"roadside",
       {"tyre changed", "drink ordered: COLA", "dinner ordered, phone closed", "inspection passed",
        "to the end of the yard"}},
  };
  for (const auto& c : cases) {
    const app_test::RunOutput run = Autoplay(c.name);
    EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << run.out << run.err;
    app_test::ExpectLinesInOrder(run.out, c.lines, c.name);
    EXPECT_NE(run.out.find(std::string("autoplay ") + c.name + ": passed"), std::string::npos) << c.name;
  }
}
