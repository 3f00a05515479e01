// When the bus is put back on the road by itself: a table of drives, each a reading of the bus as a
// function of time, run at the physics step, with the reason the check gives first and when.

#include "game/level/AutoResetCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using game::AutoResetCheck;
using game::BusReading;
using Reason = AutoResetCheck::Reason;

namespace {

// Sixty steps a second. The time limits are checked to a tenth of a second, which is six of these
// steps.
constexpr float kStep = 1.0f / 60.0f;

// The harmless starting point for the drives: half a metre from a known road, with the up
// direction left at its default. Each drive then changes only what it is about.
BusReading OnRoad(glm::vec3 at, float throttle) {
  BusReading r;
  r.position = at;
  r.throttle = throttle;
  r.roadKnown = true;
  r.roadDistance = 0.5f;
  return r;
}

// One row of the table. The reading is a function of time, so a drive can move, pulse or tilt
// without keeping any state of its own.
struct Drive {
  const char* name;
  std::function<BusReading(float)> bus;  // the reading at t seconds
  float seconds;                         // how long the drive lasts
  Reason expected;                       // the first reason, None for none
  float earliest, latest;                // when it must come (seconds)
};

}  // namespace

TEST(AutoResetCheck, ResetsStuckOverturnedAndOffRoadBusesOnlyAfterTheyLast) {
  const Drive drives[] = {
      {"stuck against a wall, throttle floored",
       [](float) {
         return OnRoad({10, 0, 10}, 1.0f);
       },
       20, Reason::Stuck, AutoResetCheck::kStuckSeconds - 0.1f, AutoResetCheck::kStuckSeconds + 0.1f},
      {"pumping the throttle against a wall: only the pressed seconds count",
       [](float t) {
         // Pressed for the first second of every two. N pressed seconds are complete after about
         // 2N - 1 seconds of driving, hence a window from 2N - 1.2 to 2N. A check that started
         // over at each release would never fire here.
         return OnRoad({10, 0, 10}, std::fmod(t, 2.0f) < 1.0f ? 1.0f : 0.0f);
       },
       30, Reason::Stuck, 2 * AutoResetCheck::kStuckSeconds - 1.2f, 2 * AutoResetCheck::kStuckSeconds},
      {"wheels spinning, rocking back and forth by a metre",
       [](float t) {
         // The bus moves all the time but stays between x = 9 and x = 11, so movement alone must
         // not count as getting away.
         return OnRoad({10 + std::sin(t), 0, 10}, 1.0f);
       },
       20, Reason::Stuck, AutoResetCheck::kStuckSeconds - 0.1f, AutoResetCheck::kStuckSeconds + 0.1f},
      {"upside down",
       [](float t) {
         // The bus slides along at 1 m/s with no throttle, which rules out being stuck and leaves
         // the up direction as the only cause.
         BusReading r = OnRoad({t, 0, 0}, 0.0f);
         r.up = {0, -1, 0};
         return r;
       },
       10, Reason::Overturned, AutoResetCheck::kOverturnedSeconds - 0.1f, AutoResetCheck::kOverturnedSeconds + 0.1f},
      {"on its side",
       [](float) {
         BusReading r = OnRoad({0, 0, 0}, 0.0f);
         // An upward part of 0.2 is a tilt of about 78 degrees: not upside down, but well past
         // what a bus recovers from.
         r.up = {0.98f, 0.2f, 0};
         return r;
       },
       10, Reason::Overturned, AutoResetCheck::kOverturnedSeconds - 0.1f, AutoResetCheck::kOverturnedSeconds + 0.1f},
      {"driving across the sand, far from any road",
       [](float t) {
         // Upright and moving at 12 m/s, so only the 40 m to the road can give a reason.
         BusReading r = OnRoad({12 * t, 0, 0}, 0.8f);
         r.roadDistance = 40.0f;
         return r;
       },
       10, Reason::OffRoad, AutoResetCheck::kOffRoadSeconds - 0.1f, AutoResetCheck::kOffRoadSeconds + 0.1f},
      {"driving down the road",
       [](float t) {
         return OnRoad({15 * t, 0, 0}, 0.6f);
       },
       60, Reason::None, 0, 0},
      {"waiting at a light, throttle released",
       [](float) {
         return OnRoad({0, 0, 0}, 0.0f);
       },
       60, Reason::None, 0, 0},
      {"crawling out of a ditch under full throttle",
       [](float t) {
         // Slow but steady: 0.6 m/s adds up to 36 m in the minute, so full throttle at low speed
         // must not be taken for stuck.
         return OnRoad({0.6f * t, 0, 0}, 1.0f);
       },
       60, Reason::None, 0, 0},
      {"airborne over a kerb every few seconds: tilted, a metre up, a stride off the road edge",
       [](float t) {
         BusReading r = OnRoad({14 * t, std::fmod(t, 3.0f) < 0.7f ? 1.0f : 0.0f, 0}, 1.0f);
         // For 0.7 s of every 3 s the bus is tilted by about 70 degrees and 4 m from the road.
         // Each spell is short, and the level stretch between them must keep them from adding up.
         if (std::fmod(t, 3.0f) < 0.7f) {
           r.up = {0.0f, 0.35f, 0.94f};
           r.roadDistance = 4.0f;
         }
         return r;
       },
       60, Reason::None, 0, 0},
      {"swerving onto the verge and back",
       [](float t) {
         BusReading r = OnRoad({15 * t, 0, 0}, 0.7f);
         // 14 m off the road for 2.5 s of every 5 s, then back at half a metre; returning to the
         // road has to clear the time spent off it.
         if (std::fmod(t, 5.0f) < 2.5f) r.roadDistance = 14.0f;
         return r;
       },
       60, Reason::None, 0, 0},
      {"a level without a navigation mesh: nothing to be off",
       [](float t) {
         BusReading r = OnRoad({10 * t, 0, 0}, 0.5f);
         // With the road unknown the distance means nothing, so even 500 m must not count as off
         // the road.
         r.roadKnown = false;
         r.roadDistance = 500.0f;
         return r;
       },
       30, Reason::None, 0, 0},
  };
  for (const Drive& d : drives) {
    // A fresh check for each drive, so no seconds carry over from the row before.
    AutoResetCheck check;
    Reason got = Reason::None;
    float at = 0.0f;
    // The time is worked out from the step number and not summed up, so rounding errors do not
    // build up over 3600 steps. The loop ends at the first reason.
    for (int i = 0; static_cast<float>(i) * kStep < d.seconds && got == Reason::None; ++i) {
      // The reading is taken at the start of the step, but the reason counts as given at its end:
      // the first step ends at 1/60 s.
      at = static_cast<float>(i + 1) * kStep;
      got = check.Step(d.bus(static_cast<float>(i) * kStep), kStep);
    }
    EXPECT_EQ(AutoResetCheck::Text(got), std::string(AutoResetCheck::Text(d.expected))) << d.name;
    // The time window is checked only when the right reason came; rows that expect None leave it
    // at 0, 0.
    if (d.expected != Reason::None && got == d.expected) {
      EXPECT_GE(at, d.earliest) << d.name;
      EXPECT_LE(at, d.latest) << d.name;
    }
  }
}

TEST(AutoResetCheck, StartsOverAfterAReasonAndAfterARestart) {
  AutoResetCheck check;
  const BusReading wedged = OnRoad({0, 0, 0}, 1.0f);
  // Both counters leave out the step that gives the reason, so the two waits compare like with
  // like and may differ by two steps at most.
  float t = 0.0f;
  while (check.Step(wedged, kStep) == Reason::None) t += kStep;
  // Still wedged: a second reset only after the full time again, not on the next step.
  float again = 0.0f;
  while (check.Step(wedged, kStep) == Reason::None) again += kStep;
  EXPECT_NEAR(again, t, 2 * kStep);
  // A restart half-way (the bus was put back) forgets the seconds seen so far.
  for (float s = 0.0f; s < AutoResetCheck::kStuckSeconds - 1.0f; s += kStep)
    ASSERT_EQ(check.Step(wedged, kStep), Reason::None);
  check.Restart();
  // The count had already come within a second of the limit, so about one more second would bring
  // the reason if Restart() had not cleared it.
  for (float s = 0.0f; s < AutoResetCheck::kStuckSeconds - 1.0f; s += kStep)
    EXPECT_EQ(check.Step(wedged, kStep), Reason::None) << s;
}
