// End to end: `--autoplay tutorial` on the TutorialYard: the welcome, each step's bubble and
// highlighted control in order, moved on by the engine button, the road's volumes and the
// steering wheel held, and the map shown at the end.

#include <gtest/gtest.h>

#include <string>

#include "app/AppRunOutput.h"
#include "support/TestEngine.h"

TEST(TutorialYardAutoplay, TheTutorialLeadsFromTheWelcomeThroughEveryStepToTheMap) {
  testing_support::TempFolder data;
  const app_test::RunOutput run = app_test::RunIn(app_test::AutoplayOptions("tutorial", 1), data.path());
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  app_test::ExpectLinesInOrder(
      run.out,
      {"] level start: TutorialYard, bus Buses/PlayerBus, mode Jungle, level 0", "] welcome panel: WELCOME, DRIVER!",
       "] step 0: \"TAP START TO RUN THE ENGINE\", ring on the engine button", "] engine on",
       "] step 1: \"HOLD THE GAS PEDAL TO DRIVE ON\"", "] step 2: \"TAP WHEEL, THEN HOLD IT TO STEER\"",
       "] wheel held: on to step 3", "] step 3: \"BEND AHEAD: BRAKE TO SLOW DOWN\"", "] past the bend",
       "] step 4: \"STOP AT THE BUS STOP, OPEN THE DOOR\"", "] doors open at the stop", "] doors closed",
       "] step 5: \"FOLLOW THE MAP TO THE STATION\"", "] last step done: the map shows the way", "] at the station",
       "autoplay tutorial: passed"},
      "tutorial");
}
