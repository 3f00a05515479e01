// End to end: `busgame --headless --autoplay NAME` on the real RoadRulesYard level. Kept to the
// rules, the bus waits at the junction's red light, passes the police check, pays the toll with
// coins, waits for the train at the railway crossing and reaches the end of the yard; driven too
// fast, the checkpoint fines it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppRunOutput.h"
#include "app/Options.h"
#include "support/TestEngine.h"

namespace {

app_test::RunOutput Autoplay(const std::string& name) { return app_test::RunWith(app_test::AutoplayOptions(name, 1)); }

}  // namespace

TEST(RoadRulesYardAutoplay, ThroughASignalATollAndACrossingByTheRulesAndFinedWhenTooFast) {
  const struct {
    const char* name;
    std::vector<std::string> lines;  // timeline lines that must show, in this order
  } cases[] = {
      {"roadrules",
       {"signal red, waiting", "signal green, driving on", "police check passed", "toll paid 1000",
        "railway crossing: bus held, bells ringing", "waiting for the train: passing, barriers down",
        "barriers up, driving on", "instruction: \"ACCIDENT AHEAD! PLEASE SLOW DOWN\"", "end of the yard"}},
      {"speeding", {"signal green, driving on", "instruction: \"YOU GOT 200 FINE FOR OVERSPEEFING\"", "fine taken"}},
  };
  for (const auto& c : cases) {
    const app_test::RunOutput run = Autoplay(c.name);
    EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << run.out << run.err;
    app_test::ExpectLinesInOrder(run.out, c.lines, c.name);
    EXPECT_NE(run.out.find(std::string("autoplay ") + c.name + ": passed"), std::string::npos) << c.name;
  }
}
