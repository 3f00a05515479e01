/*
 * Runs coroutines and delayed calls on a component inside a test engine and checks when they
 * resume and what ends them. A routine adds a line to the component's step list after each wait,
 * so the list shows how far it got. Tests start a routine, advance the engine by a number of 1/60
 * s frames, then read the list or the world's count of live routines. Frame counts matter: many
 * are chosen to land exactly on a wait's end or one frame past it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Records the frame at which each step of its routines ran.
struct Waiter : Component {
  std::vector<std::string> steps;
  bool flag = false;

  Routine Scaled(double seconds) {
    // Recorded before the first wait, so it shows whether the body has begun to run at all.
    steps.push_back("begin");
    co_await WaitForSeconds(seconds);
    steps.push_back("scaled");
  }
  Routine Real(double seconds) {
    co_await WaitForSecondsRealtime(seconds);
    steps.push_back("real");
  }
  Routine Frames() {
    co_await NextFrame();
    steps.push_back("next@" + std::to_string(time().frameCount()));
    co_await WaitForEndOfFrame();
    steps.push_back("end@" + std::to_string(time().frameCount()));
  }
  Routine Until() {
    // The lambda reads the flag through this at every check, so a change made between frames is
    // noticed.
    co_await WaitUntil([this] { return flag; });
    steps.push_back("until@" + std::to_string(time().frameCount()));
  }
  Routine Throws() {
    // Waiting first makes the exception escape while a frame runs, not inside StartCoroutine.
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
};

struct RoutineFixture : ::testing::Test {
  // Must stay the first member: the two references below are initialised from it, in declaration
  // order.
  testing_support::TestEngine e;
  GameObject& object = e->world().CreateObject("Waiter");
  Waiter& waiter = object.AddComponent<Waiter>();
  bool Has(const std::string& step) const {
    return std::find(waiter.steps.begin(), waiter.steps.end(), step) != waiter.steps.end();
  }
};

}  // namespace

TEST_F(RoutineFixture, RunsToItsFirstWaitWhenStarted) {
  waiter.StartCoroutine(waiter.Scaled(1.0));
  EXPECT_EQ(waiter.steps, std::vector<std::string>{"begin"});
}

TEST_F(RoutineFixture, ScaledWaitEndsAfterItsGameTime) {
  waiter.StartCoroutine(waiter.Scaled(1.5));
  e.Frames(89);
  EXPECT_FALSE(Has("scaled"));
  e.Frames(1);  // 90 frames of 1/60 s = 1.5 s
  EXPECT_TRUE(Has("scaled"));
}

TEST_F(RoutineFixture, ScaledWaitStandsStillWhilePausedAndRealTimeWaitDoesNot) {
  waiter.StartCoroutine(waiter.Scaled(1.5));
  waiter.StartCoroutine(waiter.Real(1.5));
  e->time().SetTimeScale(0.0f);
  // 200 frames are about 3.3 s, well past the real-time wait of 1.5 s, while game time gains
  // nothing.
  e.Frames(200);
  EXPECT_FALSE(Has("scaled"));
  EXPECT_TRUE(Has("real"));
  e->time().SetTimeScale(1.0f);
  // The scaled wait still needs its full 1.5 s, or 90 frames; one more is allowed for rounding.
  e.Frames(91);
  EXPECT_TRUE(Has("scaled"));
}

TEST_F(RoutineFixture, NextFrameAndEndOfFrameResumeAtTheirPhases) {
  e.Frames(1);  // frame 1
  waiter.StartCoroutine(waiter.Frames());
  e.Frames(1);  // frame 2: after Update, then at the end of the same frame
  EXPECT_EQ(waiter.steps, (std::vector<std::string>{"next@2", "end@2"}));
}

TEST_F(RoutineFixture, WaitUntilChecksOncePerFrame) {
  waiter.StartCoroutine(waiter.Until());
  e.Frames(3);
  EXPECT_TRUE(waiter.steps.empty());
  waiter.flag = true;
  e.Frames(1);
  // Three frames see the flag false and the fourth sees it true.
  EXPECT_EQ(waiter.steps, std::vector<std::string>{"until@4"});
}

TEST_F(RoutineFixture, DeactivatingTheObjectStopsItsRoutinesForGood) {
  waiter.StartCoroutine(waiter.Scaled(0.5));
  object.SetActive(false);
  // Switching the object straight back on shows that its routines were dropped and not merely
  // held.
  object.SetActive(true);
  e.Frames(60);
  EXPECT_FALSE(Has("scaled"));
  EXPECT_EQ(e->world().routines().count(), 0u);
}

TEST_F(RoutineFixture, DisablingTheComponentAloneKeepsItsRoutines) {
  waiter.StartCoroutine(waiter.Scaled(0.5));
  waiter.SetEnabled(false);
  // 0.5 s is 30 frames, plus one to spare.
  e.Frames(31);
  EXPECT_TRUE(Has("scaled"));
}

TEST_F(RoutineFixture, StartingOnAnInactiveObjectIsRefused) {
  object.SetActive(false);
  // An id of 0 means refused. The argument has already called Scaled, yet no "begin" appears, so
  // creating a routine must not run its body.
  EXPECT_EQ(waiter.StartCoroutine(waiter.Scaled(0.1)), 0u);
  EXPECT_TRUE(waiter.steps.empty());
}

TEST_F(RoutineFixture, StopCoroutineEndsOnlyThatRoutine) {
  const RoutineId first = waiter.StartCoroutine(waiter.Scaled(0.2));
  waiter.StartCoroutine(waiter.Real(0.2));
  waiter.StopCoroutine(first);
  // Both waits of 0.2 s need 12 frames, so 20 leave no doubt about which one was stopped.
  e.Frames(20);
  EXPECT_FALSE(Has("scaled"));
  EXPECT_TRUE(Has("real"));
}

TEST_F(RoutineFixture, DestroyingTheComponentStopsItsRoutines) {
  waiter.StartCoroutine(waiter.Scaled(0.2));
  e->world().Destroy(object);
  e.Frames(30);
  // The component is gone by now, so the world's count is checked and not the component's steps.
  EXPECT_EQ(e->world().routines().count(), 0u);
}

TEST_F(RoutineFixture, AThrowingRoutineIsLoggedAndEnds) {
  waiter.StartCoroutine(waiter.Throws());
  e.Frames(2);
  EXPECT_TRUE(e->log().Contains("boom"));
  EXPECT_EQ(e->world().routines().count(), 0u);
}

TEST_F(RoutineFixture, ScheduledCallsKeepTheirOwnTimesAndOrder) {
  std::vector<std::string> calls;
  waiter.Invoke([&] { calls.push_back("close@" + std::to_string(e->time().frameCount())); }, 3.0f);
  e.Frames(60);  // a second instruction one second later schedules its own close
  waiter.Invoke([&] { calls.push_back("second@" + std::to_string(e->time().frameCount())); }, 3.0f);
  // This reaches frame 180, which is 3 s after the first call was scheduled at frame 0. The second
  // was scheduled at frame 60 and is due at 240.
  e.Frames(120);
  EXPECT_EQ(calls, std::vector<std::string>{"close@180"}) << "the later schedule does not cancel the earlier one";
  e.Frames(60);
  EXPECT_EQ(calls, (std::vector<std::string>{"close@180", "second@240"}));
}

TEST_F(RoutineFixture, ScheduledCallsStandStillWhilePausedAndDieWithTheirComponent) {
  // A local counter can still be read after the component is destroyed.
  int calls = 0;
  waiter.Invoke([&] { ++calls; }, 1.0f);
  e->time().SetTimeScale(0.0f);
  e.Frames(120);
  EXPECT_EQ(calls, 0);
  e->time().SetTimeScale(1.0f);
  e.Frames(61);
  EXPECT_EQ(calls, 1);
  waiter.Invoke([&] { ++calls; }, 1.0f);
  // Destroys only the component, not its object; the pending call must go with it.
  e->world().Destroy(waiter);
  e.Frames(120);
  EXPECT_EQ(calls, 1);
}
