// Scripts run against a scene made in code: passing runs, failures that say where and why, waits
// that time out in game time, and runs cut short by their limits.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/ScriptTestScene.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptParser.h"
#include "app/script/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "support/TestEngine.h"

namespace {

// The -1 is what a caller sees when the text does not parse. It differs from the 0 of a passing
// run and the 1 of a failed one, so neither expectation can match by accident.
struct RunResult {
  int exitCode = -1;
  std::string out;
  std::int64_t frames = 0;
  int passed = 0;
  int failed = 0;
};

// SetUp only registers the components and scenes; no scene object exists until a script runs a
// load line. The engine lasts for the whole test, so a second Run starts from the scene the first
// one left.
struct ScriptRun : ::testing::Test {
  testing_support::TestEngine e;
  void SetUp() override { script_test::AddYard(*e); }

  // Parse errors become test failures and a default result. The context and runner are new for
  // each call, so frames and check counts start again from zero while the engine keeps its state.
  RunResult Run(const std::string& text, app::RunLimits limits = {}) {
    app::Script script;
    std::vector<app::ScriptError> errors;
    if (!app::ScriptParser::Parse(text, "t.script", script, errors)) {
      for (const auto& error : errors) ADD_FAILURE() << error.ToString();
      return {};
    }
    std::ostringstream out;
    app::ScriptContext context(*e, limits);
    app::ScriptRunner runner(context, out);
    RunResult result;
    result.exitCode = runner.Run(script);
    result.out = out.str();
    result.frames = context.framesRun();
    result.passed = runner.checksPassed();
    result.failed = runner.checksFailed();
    return result;
  }
  // Looks the meter up afresh because a load replaces the objects. Neither pointer is tested, so
  // call it only while Yard is loaded, and do not keep the reference across a Run that loads a
  // scene.
  script_test::Gauge& Meter() { return *e->world().FindByPath("Yard/Meter")->GetComponent<script_test::Gauge>(); }
};

// A part that ends in a newline also pins the end of the printed line, so extra text after the
// value would fail the match.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST_F(ScriptRun, APassingScriptPrintsEachCheckAndASummaryAndExitsWithZero) {
  const RunResult r =
      Run("load Yard\n"
          "step 5\n"
          "check Yard/Meter Gauge.frames == 5   # built at the end of the load's frame\n"
          "set Yard/Meter Gauge.count 2\n"
          "check Yard/Meter Gauge.count >= 2\n"
          "check scene Yard\n");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(r.passed, 3);
  EXPECT_TRUE(Has(r.out, "ok   line 3: check Yard/Meter Gauge.frames == 5\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "ok   line 5: check Yard/Meter Gauge.count >= 2\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "script t.script: passed; 3 checks passed, 0 failed, 6 frames")) << r.out;
}

TEST_F(ScriptRun, AFailedCheckReportsFileLineExpectedAndActualAndEndsTheRun) {
  const RunResult r =
      Run("load Yard\n"
          "call Yard/Meter Gauge.Add 2\n"
          "\n"
          "check Yard/Meter Gauge.count == 5\n"
          "set Yard/Meter Gauge.count 9\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.failed, 1);
  EXPECT_TRUE(Has(r.out, "FAIL t.script:4: check Yard/Meter Gauge.count == 5\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "expected: 5\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "actual:   2\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "FAILED at line 4")) << r.out;
  EXPECT_EQ(Meter().count, 2) << "nothing after the failed check ran";
}

// An ordering check has no single expected value, so the report keeps the operator: "> 3" here,
// against the bare "5" of an equality check.
TEST_F(ScriptRun, AFailedOrderingCheckShowsTheComparison) {
  const RunResult r = Run("load Yard\nset Yard/Meter Gauge.speed 2.5\ncheck Yard/Meter Gauge.speed > 3\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(Has(r.out, "expected: > 3\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "actual:   2.5\n")) << r.out;
}

TEST_F(ScriptRun, AnActionThatCannotBeDoneFailsTheRunWithTheReason) {
  const RunResult r = Run("load Yard\nset Yard/Nowhere Gauge.count 1\ncheck scene Yard\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(Has(r.out, "FAIL t.script:2: set Yard/Nowhere Gauge.count 1\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "error: no object at path 'Yard/Nowhere'")) << r.out;
  EXPECT_EQ(r.passed, 0);
}

// The wait is timed from its own start and leaves out the load's frame: ten frames of 1/60 s are
// 0.167 s, printed as 0.17. The limit of 5 s would allow 300 frames.
TEST_F(ScriptRun, WaitUntilReturnsInTheFrameTheConditionFirstHolds) {
  const RunResult r = Run("load Yard\nwait until Yard/Meter Gauge.frames >= 10 within 5\n");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(r.frames, 1 + 10) << "the load's frame, then ten Updates";
  EXPECT_TRUE(Has(r.out, "ok   line 2: wait until Yard/Meter Gauge.frames >= 10 within 5 (after 0.17 s)")) << r.out;
}

// Nothing moves Gate from the origin, so each case runs into the limit. A frame adds scale/60 s of
// game time: 0.5 s takes 30 frames at scale 1, 60 at 0.5 and 15 at 2, plus one for the load.
TEST_F(ScriptRun, WaitUntilFailsAfterItsLimitInGameTime) {
  struct Case {
    const char* timescale;
    std::int64_t frames;  // frames of 1/60 s that half a second of game time takes
  };
  for (const Case c : {Case{"1", 30}, Case{"0.5", 60}, Case{"2", 15}}) {
    const RunResult r = Run(std::string("load Depot\ntimescale ") + c.timescale +
                            "\nwait until Gate Transform.position == [0, 1, 0] within 0.5\n");
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(r.frames, 1 + c.frames) << "time scale " << c.timescale;
    EXPECT_TRUE(Has(r.out, "FAIL t.script:3: wait until Gate Transform.position == [0, 1, 0] within 0.5")) << r.out;
    EXPECT_TRUE(Has(r.out, "expected: [0, 1, 0]\n")) << r.out;
    EXPECT_TRUE(Has(r.out, "actual:   [0, 0, 0]\n")) << r.out;
    EXPECT_TRUE(Has(r.out, "not within 0.50 s of game time")) << r.out;
  }
}

// At scale 0 a frame adds no game time, so a limit measured that way would never be reached and
// the run would hang. By frame time, 0.25 s is 15 frames of 1/60 s.
TEST_F(ScriptRun, WaitUntilStillTimesOutWhileTheGameIsPaused) {
  const RunResult r = Run("load Depot\ntimescale 0\nwait until scene Yard within 0.25\n");
  EXPECT_EQ(r.exitCode, 1) << r.out;
  EXPECT_EQ(r.frames, 1 + 15) << "paused, the limit counts real frame time";
}

// At scale 0.5 a frame adds 1/120 s, so one second takes 120 frames, with no load to add another.
// At scale 0 the second would never fill up, so the line has to fail instead of looping.
TEST_F(ScriptRun, StepSecondsRunsGameTimeAndRefusesStoppedTime) {
  EXPECT_EQ(Run("timescale 0.5\nstep 1 seconds\n").frames, 120);
  const RunResult stopped = Run("timescale 0\nstep 1 seconds\n");
  EXPECT_EQ(stopped.exitCode, 1);
  EXPECT_TRUE(Has(stopped.out, "time scale 0")) << stopped.out;
}

// Each load takes one frame and the checks take none, which makes 2. The second load must also
// remove the objects of the first scene, not just add its own.
TEST_F(ScriptRun, LoadBuildsTheSceneInTheFrameLoopAndAnUnknownSceneFails) {
  const RunResult ok = Run("load Yard\ncheck active Yard/Shed/Lamp true\nload Depot\ncheck scene Depot\n");
  EXPECT_EQ(ok.exitCode, 0) << ok.out;
  EXPECT_EQ(ok.frames, 2);
  EXPECT_EQ(e->world().FindByPath("Yard"), nullptr) << "the old scene is gone";

  const RunResult bad = Run("load Nowhere\n");
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_TRUE(Has(bad.out, "scene 'Nowhere' was not loaded")) << bad.out;
}

// Only the shed is switched off; the lamp is inactive through its parent, and the report has to
// say so. The one passed check is the shed's own.
TEST_F(ScriptRun, DeactivatingAParentMakesTheChildInactiveAndTheCheckSaysWhy) {
  const RunResult r =
      Run("load Yard\n"
          "deactivate Yard/Shed\n"
          "check active Yard/Shed false\n"
          "check active Yard/Shed/Lamp true\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.passed, 1);
  EXPECT_TRUE(Has(r.out, "expected: active\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "actual:   inactive (a parent is inactive)\n")) << r.out;

  // This script has no load line, so it works on the scene the first run left. Activating the
  // parent alone is enough to bring the lamp back.
  const RunResult back = Run("activate Yard/Shed\ncheck active Yard/Shed/Lamp true\n");
  EXPECT_EQ(back.exitCode, 0) << back.out;
}

// The line is logged before the script starts, so the check must also search what was written
// earlier and not only during its own run.
TEST_F(ScriptRun, CheckLogSeesALineTheGameWrote) {
  e->log().Info("the bus left the depot");
  EXPECT_EQ(Run("check log \"left the depot\"\n").exitCode, 0);
  const RunResult r = Run("check log \"arrived\"\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(Has(r.out, "expected: a log line containing \"arrived\"")) << r.out;
}

// The load uses one of the five frames, so the step gets four of its 100. The check would fail if
// it ran, since the count is 0, so exit code 0 also shows that a cut run is not a failed one.
TEST_F(ScriptRun, RunLimitsStopAScriptWithoutFailingIt) {
  const RunResult r = Run("load Yard\nstep 100\ncheck Yard/Meter Gauge.count == 99\n", app::RunLimits(5, std::nullopt));
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(r.frames, 5);
  EXPECT_EQ(r.passed + r.failed, 0) << "the check after the cut never ran";
  EXPECT_TRUE(Has(r.out, "stop line 2: step 100: 5 frames done (--frames)")) << r.out;
}

// The set after quit would make the count 4. Reading 0 shows that the script ends at the quit
// line, with the loaded scene still in place for Meter().
TEST_F(ScriptRun, QuitEndsTheScriptAndAsksTheGameToStop) {
  const RunResult r = Run("load Yard\nquit\nset Yard/Meter Gauge.count 4\n");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_TRUE(e->quitRequested());
  EXPECT_EQ(Meter().count, 0);
}

// The first draw moves the source on, so the second can match it only if seeding again puts the
// source back to the same start.
TEST_F(ScriptRun, SeedReseedsTheRandomSourceForARepeatableRun) {
  Run("seed 7\n");
  const int first = e->random().Range(0, 1000000);
  Run("seed 7\n");
  EXPECT_EQ(e->random().Range(0, 1000000), first);
}

// Each press has to be a complete tap with its own release. If the two ran together as one hold,
// the click listener would add 1 only once and the count would stay at 1.
TEST_F(ScriptRun, PressTapsAButtonByItsPathAndRunsItsClickActions) {
  const RunResult r = Run("load Yard\npress Panel/Go\npress Panel/Go\ncheck Yard/Meter Gauge.count == 2\n");
  EXPECT_EQ(r.exitCode, 0) << r.out;
}

// The reasons separate a missing object, an object without a Button, and a button that exists but
// ignores the tap because it is locked or its panel is inactive. Reloading Yard in each case
// undoes the deactivated panel.
TEST_F(ScriptRun, PressFailsWhenTheButtonIsMissingOrDoesNotTakeTheTap) {
  struct Case {
    const char* script;
    const char* reason;
  };
  const Case cases[] = {
      {"press Panel/Nowhere\n", "no object at path 'Panel/Nowhere'"},
      {"press Office\n", "object 'Office' has no Button"},
      {"press Panel/Locked\n", "button 'Panel/Locked' did not take the tap"},
      {"deactivate Panel\npress Panel/Go\n", "button 'Panel/Go' did not take the tap"},
  };
  for (const auto& c : cases) {
    const RunResult r = Run(std::string("load Yard\n") + c.script);
    EXPECT_EQ(r.exitCode, 1) << c.script;
    EXPECT_TRUE(Has(r.out, c.reason)) << c.script << " -> " << r.out;
    EXPECT_EQ(Meter().count, 0) << c.script;
  }
}

// The zone stands at (20, 0, 0) with its box centred 1 m up, hence [20, 1, 0]. The steps before
// the move show that no enter is counted early; the wait afterwards gives physics time to report
// one.
TEST_F(ScriptRun, PlaceMovesAnObjectIntoATriggerAndPhysicsReportsTheEnter) {
  const RunResult r =
      Run("load Yard\n"
          "step 3\n"
          "check Zone Visits.enters == 0\n"
          "place Bus Zone\n"
          "check Bus Transform.position == [20, 1, 0]   # the trigger's centre, not the object's origin\n"
          "wait until Zone Visits.enters == 1 within 0.5\n");
  EXPECT_EQ(r.exitCode, 0) << r.out;
}

// Marker has no collider, so its own position is the target. In the refusals, a missing
// destination is called a trigger and a missing object to move is called an object, which tells
// the two arguments apart.
TEST_F(ScriptRun, PlaceUsesThePositionOfAnObjectWithoutColliderAndRefusesSolidOnes) {
  EXPECT_EQ(Run("load Yard\nplace Bus Marker\ncheck Bus Transform.position == [5, 0, 5]\n").exitCode, 0);
  struct Case {
    const char* script;
    const char* reason;
  };
  const Case cases[] = {
      {"place Bus Wall\n", "object 'Wall' has colliders but no trigger"},
      {"place Bus Nowhere\n", "no trigger at path 'Nowhere'"},
      {"place Coach Zone\n", "no object at path 'Coach'"},
  };
  for (const auto& c : cases) {
    const RunResult r = Run(std::string("load Yard\n") + c.script);
    EXPECT_EQ(r.exitCode, 1) << c.script;
    EXPECT_TRUE(Has(r.out, c.reason)) << c.script << " -> " << r.out;
  }
}

// The scripts must parse and fail only when the line runs: a parse error would return exit code
// -1, not 1. The message names the variable as $nosuch even where the script writes ${nosuch}.
TEST_F(ScriptRun, AnUnknownVariableFailsTheLineThatUsesItAndNamesIt) {
  struct Case {
    const char* name;
    const char* line;
    const char* variable;
  };
  const Case cases[] = {
      {"in a printed text", "print \"frames ${nosuch}\"", "$nosuch"},
      {"in a compared expression", "check Yard/Meter Gauge.frames == $missing + 1", "$missing"},
      {"in a path", "press Yard/${door}", "$door"},
  };
  for (const Case& c : cases) {
    const RunResult r = Run(std::string("load Yard\nlet known = 1\n") + c.line + "\necho never\n");
    EXPECT_EQ(r.exitCode, 1) << c.name;
    EXPECT_TRUE(Has(r.out, "t.script:3")) << c.name << "\n" << r.out;
    EXPECT_TRUE(Has(r.out, std::string("unknown variable ") + c.variable)) << c.name << "\n" << r.out;
    EXPECT_FALSE(Has(r.out, "never")) << c.name << ": the run went on after the failing line";
  }
}
