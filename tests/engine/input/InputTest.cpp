/*
 * Checks how the input turns events fed between frames into the state that game code reads:
 * touches, keys, named buttons, axes, tilt and typed text. The tests feed through calls such as
 * BeginTouch or SetKey, run a frame, then read the result, because fed events show only once a
 * frame has run. Edges such as key down, and touch phases such as Began, are checked against the
 * exact frame they belong to. Tests with many variants walk a table of steps or cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// A fresh engine for each scene, so no held key, touch or tap count carries over from one test to
// another.
struct InputScene {
  testing_support::TestEngine e;
  Input& input() { return e->input(); }
  void Frame() { e.Frames(1); }
};

}  // namespace

TEST(InputTouch, PhasesFollowTheFrames) {
  struct Step {
    const char* name;
    std::function<void(Input&)> feed;
    std::optional<TouchPhase> phase;  // nullopt: the touch is gone
    glm::vec2 position;
    glm::vec2 delta;
  };
  // The steps share one scene and build on each other, so their order matters: each delta is
  // measured from the position of the step before, as (10, 20) to (15, 18) gives (5, -2).
  const Step steps[] = {
      {"began",
       [](Input& in) {
         in.BeginTouch(7, {10, 20});
       },
       TouchPhase::Began,
       {10, 20},
       {0, 0}},
      {"held still", [](Input&) {}, TouchPhase::Stationary, {10, 20}, {0, 0}},
      {"moved",
       [](Input& in) {
         in.MoveTouch(7, {15, 18});
       },
       TouchPhase::Moved,
       {15, 18},
       {5, -2}},
      {"still again", [](Input&) {}, TouchPhase::Stationary, {15, 18}, {0, 0}},
      {"lifted after a last move",
       [](Input& in) {
         // The move and the lift fall in the same gap, so one frame must report both: Ended, at
         // the moved position, with the delta from 15 to 16 kept.
         in.MoveTouch(7, {16, 18});
         in.EndTouch(7);
       },
       TouchPhase::Ended,
       {16, 18},
       {1, 0}},
      {"gone", [](Input&) {}, std::nullopt, {}, {}},
  };
  InputScene s;
  for (const Step& step : steps) {
    // Copied before feeding, so the fed event can be shown to leave the current frame's touches
    // alone.
    const std::vector<Touch> before = s.input().touches();
    step.feed(s.input());
    EXPECT_EQ(s.input().touches().size(), before.size()) << step.name << ": nothing changes before the frame";
    if (!before.empty()) {
      EXPECT_EQ(s.input().GetTouch(0).position, before[0].position) << step.name;
    }
    s.Frame();
    // Once the touch is gone there is no index 0 to read, so the step ends here.
    if (!step.phase) {
      EXPECT_EQ(s.input().touchCount(), 0) << step.name;
      continue;
    }
    ASSERT_EQ(s.input().touchCount(), 1) << step.name;
    const Touch& t = s.input().GetTouch(0);
    EXPECT_EQ(t.fingerId, 7) << step.name;
    EXPECT_EQ(t.phase, *step.phase) << step.name;
    EXPECT_EQ(t.position, step.position) << step.name;
    EXPECT_EQ(t.deltaPosition, step.delta) << step.name;
  }
}

// A press and lift in the same gap are spread over two frames, so code that looks for Began still
// sees a quick tap.
TEST(InputTouch, TapBetweenTwoFramesBeginsThenEnds) {
  InputScene s;
  s.input().BeginTouch(0, {5, 5});
  s.input().EndTouch(0);
  s.Frame();
  ASSERT_EQ(s.input().touchCount(), 1);
  EXPECT_EQ(s.input().GetTouch(0).phase, TouchPhase::Began);
  s.Frame();
  ASSERT_EQ(s.input().touchCount(), 1);
  EXPECT_EQ(s.input().GetTouch(0).phase, TouchPhase::Ended);
  s.Frame();
  EXPECT_EQ(s.input().touchCount(), 0);
}

TEST(InputTouch, FingerThatLandsAgainBeforeAFrameWaitsForItsOldTouchToEnd) {
  InputScene s;
  s.input().BeginTouch(Input::kMouseFingerId, {5, 5});
  s.Frame();
  s.input().EndTouch(Input::kMouseFingerId);
  s.input().BeginTouch(Input::kMouseFingerId, {300, 300});
  s.Frame();
  ASSERT_EQ(s.input().touchCount(), 1);
  EXPECT_EQ(s.input().GetTouch(0).phase, TouchPhase::Ended);
  // The ending touch keeps its own position; the new landing at (300, 300) must not leak into it.
  EXPECT_EQ(s.input().GetTouch(0).position, glm::vec2(5, 5));
  s.Frame();
  ASSERT_EQ(s.input().touchCount(), 1);
  EXPECT_EQ(s.input().GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(s.input().GetTouch(0).position, glm::vec2(300, 300));
}

TEST(InputTouch, EachFingerIsItsOwnTouchUnlessMultiTouchIsOff) {
  InputScene s;
  s.input().BeginTouch(1, {10, 10});
  s.input().BeginTouch(2, {50, 50});
  s.Frame();
  ASSERT_EQ(s.input().touchCount(), 2);
  EXPECT_EQ(s.input().GetTouch(1).fingerId, 2);
  s.input().EndTouch(1);
  s.input().EndTouch(2);
  // Two frames: the first reports both touches as Ended, the second drops them, so the next part
  // starts with none.
  s.Frame();
  s.Frame();

  s.input().multiTouchEnabled = false;
  s.input().BeginTouch(1, {10, 10});
  s.input().BeginTouch(2, {50, 50});
  // Moving the ignored second finger must not bring it in as a touch either.
  s.input().MoveTouch(2, {60, 60});
  s.Frame();
  ASSERT_EQ(s.input().touchCount(), 1);
  EXPECT_EQ(s.input().GetTouch(0).fingerId, 1);
}

TEST(InputTouch, SecondQuickTapNearbyCountsTwo) {
  InputScene s;
  // One full tap over two frames; the count is read while the finger is still down.
  auto tap = [&](glm::vec2 at) {
    s.input().BeginTouch(0, at);
    s.Frame();
    const int count = s.input().GetTouch(0).tapCount;
    s.input().EndTouch(0);
    s.Frame();
    return count;
  };
  EXPECT_EQ(tap({100, 100}), 1);
  EXPECT_EQ(tap({105, 100}), 2);
  // The last tap was at x 105, so this one is 295 away and the count starts again at 1.
  EXPECT_EQ(tap({400, 100}), 1) << "too far from the last tap";
  // The next tap lands on the same spot as the last, so only the elapsed time can reset the count.
  s.e->RunFrames(60);  // a second later
  EXPECT_EQ(tap({400, 100}), 1) << "too late after the last tap";
}

TEST(InputKeys, DownAndUpEdgesLastOneFrame) {
  struct Step {
    std::optional<bool> feed;  // nullopt: nothing fed before this frame
    bool held, down, up;
  };
  const Step steps[] = {
      {std::nullopt, false, false, false}, {true, true, true, false},           {std::nullopt, true, false, false},
      {false, false, false, true},         {std::nullopt, false, false, false},
  };
  InputScene s;
  int frame = 0;
  for (const Step& step : steps) {
    if (step.feed) s.input().SetKey("space", *step.feed);
    s.Frame();
    EXPECT_EQ(s.input().GetKey("space"), step.held) << "frame " << frame;
    EXPECT_EQ(s.input().GetKeyDown("space"), step.down) << "frame " << frame;
    EXPECT_EQ(s.input().GetKeyUp("space"), step.up) << "frame " << frame;
    ++frame;
  }
}

TEST(InputKeys, PressAndReleaseBetweenFramesShowsBothEdgesAndNamesIgnoreCase) {
  InputScene s;
  // Held state and edges are separate: the key is up again by the frame, yet both its down and up
  // edges show.
  s.input().SetKey("Escape", true);
  s.input().SetKey("ESCAPE", false);
  s.Frame();
  EXPECT_FALSE(s.input().GetKey("escape"));
  EXPECT_TRUE(s.input().GetKeyDown("escape"));
  EXPECT_TRUE(s.input().GetKeyUp("Escape"));
  EXPECT_TRUE(s.input().GetButtonDown(GameInput::MenuBack));
  s.Frame();
  EXPECT_FALSE(s.input().GetKeyDown("escape"));
  EXPECT_FALSE(s.input().GetButtonDown(GameInput::MenuBack));
}

TEST(InputButtons, AnyBoundKeyOrTheFedStatePressesTheNamedInput) {
  InputScene s;
  s.input().SetKey("w", true);
  s.Frame();
  EXPECT_TRUE(s.input().GetButtonDown("Throttle"));
  s.input().SetKey("up", true);  // a second key for the same input is no second press
  s.Frame();
  EXPECT_TRUE(s.input().GetButton("Throttle"));
  EXPECT_FALSE(s.input().GetButtonDown("Throttle"));
  // The up key still holds the input, so its release edge must wait until the last key is let go.
  s.input().SetKey("w", false);
  s.Frame();
  EXPECT_TRUE(s.input().GetButton("Throttle"));
  EXPECT_FALSE(s.input().GetButtonUp("Throttle"));
  s.input().SetKey("up", false);
  s.Frame();
  EXPECT_TRUE(s.input().GetButtonUp("Throttle"));

  s.input().SetButton(GameInput::Horn, true);  // an on-screen horn or a gamepad button
  s.Frame();
  EXPECT_TRUE(s.input().GetButtonDown("Horn"));
  EXPECT_FALSE(s.input().GetButton("Door"));
}

TEST(InputAxes, KeysAndFedValuesAddUpWithinTheAxisRange) {
  struct Case {
    const char* axis;
    std::vector<const char*> keys;
    float fed;
    float expected;
  };
  // Keys and the fed value are summed, then clamped: "d" with 0.5 fed makes 1.5, read as 1. Steer
  // reaches down to -1, while Throttle stops at 0, so -0.5 reads as 0. An axis with no keys still
  // takes a fed value, with 2 cut to 1.
  const Case cases[] = {
      {"Steer", {}, 0.0f, 0.0f},         {"Steer", {"a"}, 0.0f, -1.0f},   {"Steer", {"right"}, 0.0f, 1.0f},
      {"Steer", {"a", "d"}, 0.0f, 0.0f}, {"Steer", {}, 0.3f, 0.3f},       {"Steer", {"d"}, 0.5f, 1.0f},
      {"Steer", {}, -4.0f, -1.0f},       {"Throttle", {"w"}, 0.0f, 1.0f}, {"Throttle", {}, -0.5f, 0.0f},
      {"Brake", {}, 0.4f, 0.4f},         {"Unbound", {}, 2.0f, 1.0f},
  };
  for (const Case& c : cases) {
    InputScene s;
    for (const char* k : c.keys) s.input().SetKey(k, true);
    // Cases with 0 skip the call, so they cover an axis that was never fed.
    if (c.fed != 0.0f) s.input().SetAxis(c.axis, c.fed);
    s.Frame();
    EXPECT_FLOAT_EQ(s.input().GetAxis(c.axis), c.expected) << c.axis << " fed " << c.fed;
  }
}

TEST(InputFeed, TiltAndTypedTextShowFromTheNextFrame) {
  InputScene s;
  s.input().SetAcceleration({0.3f, -0.9f, -0.1f});
  s.input().TypeText("ab");
  EXPECT_EQ(s.input().acceleration(), glm::vec3(0.0f));
  s.Frame();
  EXPECT_EQ(s.input().acceleration(), glm::vec3(0.3f, -0.9f, -0.1f));
  EXPECT_EQ(s.input().inputString(), "ab");
  s.Frame();
  EXPECT_EQ(s.input().inputString(), "") << "typed text lasts one frame";
}

TEST(InputFeed, ReleaseAllLetsGoOfKeysAndCancelsTouches) {
  InputScene s;
  s.input().SetKey("h", true);
  s.input().BeginTouch(0, {1, 1});
  s.input().SetAxis("Steer", 0.5f);
  s.Frame();
  // The key gives a normal up edge, and the touch stays for one more frame as Canceled, so code
  // following it can tell this from a lifted finger.
  s.input().ReleaseAll();
  s.Frame();
  EXPECT_TRUE(s.input().GetButtonUp("Horn"));
  EXPECT_FLOAT_EQ(s.input().GetAxis("Steer"), 0.0f);
  ASSERT_EQ(s.input().touchCount(), 1);
  EXPECT_EQ(s.input().GetTouch(0).phase, TouchPhase::Canceled);
}
