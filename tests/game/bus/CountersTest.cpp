// The counting number of the career job board and the object shifter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/bus/Shift.h"
#include "game/bus/SmoothCount.h"
#include "support/TestEngine.h"

namespace {

// Checks a number that counts up in a text over many frames, and a shifter that puts objects under
// a new parent. CountingText places a Text and a SmoothCount on one object. StartSmoothCount sets
// a count going and the numbers appear as frames run, so a test has to step the engine, usually
// through Watch. The text starts as "old", which is no number, so an untouched text can be told
// from a written one. The shifter needs no frames: ShiftObject has done its work when it returns.
struct CountingText {
  CountingText() {
    engine::GameObject& object = te->world().CreateObject("Fare");
    text = &object.AddComponent<engine::Text>();
    text->text = "old";
    count = &object.AddComponent<game::SmoothCount>();
  }
  // Runs frames and gathers every text shown after each.
  std::vector<std::string> Watch(int frames) {
    std::vector<std::string> shown;
    for (int i = 0; i < frames; ++i) {
      te.Frames(1);
      // Repeated texts are dropped, so the list holds each change once, with the text after the
      // first frame at the front and the latest at the back.
      if (shown.empty() || shown.back() != text->text) shown.push_back(text->text);
    }
    return shown;
  }
  testing_support::TestEngine te;
  engine::Text* text = nullptr;
  game::SmoothCount* count = nullptr;
};

}  // namespace

TEST(BusCounter, CountsUpOverTTimes30FramesAndEndsOnTheTarget) {
  struct Case {
    const char* name;
    float t;
    float target;
    int frames;         // frames the count takes
    std::string first;  // the first number shown
  };
  // Each frame adds target / (t x 30) and the shown number is rounded to the nearest whole: 25 /
  // 300 shows 0 and 3.75 shows 4. For t = 0.25 the step is 10 / 7.5 = 1.33; seven steps reach 9.33
  // and the eighth would reach 10.67, so it is held at 10.
  const std::vector<Case> cases = {
      {"25 passengers over t = 10", 10.0f, 25.0f, 300, "0"},
      {"a fare of 1125 over t = 10, in steps of 3.75", 10.0f, 1125.0f, 300, "4"},
      {"a step that does not divide the target", 0.25f, 10.0f, 8, "1"},
      {"no frames to count over", 0.0f, 40.0f, 1, "40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountingText s;
    s.count->StartSmoothCount(c.t, c.target, 0.0f);
    const std::string target = std::to_string(static_cast<int>(c.target));
    // The 30 extra frames show that the number stays on the target once it is there.
    const std::vector<std::string> shown = s.Watch(c.frames + 30);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), c.first);
    EXPECT_EQ(shown.back(), target);
    // No number may overshoot the target. std::stoi throws on a text that does not begin with a
    // number, so a leftover "old" fails here too.
    for (const std::string& number : shown) EXPECT_LE(std::stoi(number), static_cast<int>(c.target)) << number;
  }
}

TEST(BusCounter, AFareOf1125ShowsOnlyAfterItsThreeHundredthStep) {
  CountingText s;
  s.count->StartSmoothCount(10.0f, 1125.0f, 0.0f);
  int frames = 0;
  std::string before;
  // The limit of 400 ends the loop if the target never appears.
  while (s.text->text != "1125" && frames < 400) {
    // Taken before the frame runs, so after the loop it holds the last number shown ahead of the
    // target.
    before = s.text->text;
    s.te.Frames(1);
    ++frames;
  }
  // 300 steps of 3.75, one a frame (the routine may start writing a frame late).
  EXPECT_GE(frames, 300);
  EXPECT_LE(frames, 301);
  EXPECT_EQ(before, "1121");  // 299 x 3.75 = 1121.25
}

TEST(BusCounter, ATargetOfZeroWritesNothing) {
  CountingText s;
  s.count->StartSmoothCount(10.0f, 0.0f, 0.0f);
  s.Watch(60);
  // A target of zero leaves the old text standing; not even a 0 is written.
  EXPECT_EQ(s.text->text, "old");
  EXPECT_FLOAT_EQ(s.count->desiredCount, 0.0f);
}

TEST(BusCounter, TheCountWaitsForItsDelay) {
  CountingText s;
  s.count->StartSmoothCount(1.0f, 30.0f, 0.5f);
  // This is 27 frames, just short of the 30-frame delay. The next run goes to 33 frames, by which
  // the count must have begun.
  s.te->RunSeconds(0.45, 1.0f / 60.0f);
  EXPECT_EQ(s.text->text, "old");
  s.te->RunSeconds(0.1, 1.0f / 60.0f);
  EXPECT_NE(s.text->text, "old");
}

TEST(BusCounter, StartingAnotherCountStopsTheFirst) {
  CountingText s;
  s.count->StartSmoothCount(10.0f, 1000.0f, 0.0f);
  s.te.Frames(100);
  // After 100 of its 300 frames the first count stands near 333 with 200 frames left. If it were
  // still running, the 400 watched frames would show numbers far above 7.
  s.count->StartSmoothCount(1.0f, 7.0f, 0.0f);
  const std::vector<std::string> shown = s.Watch(400);
  EXPECT_EQ(shown.back(), "7");
  for (const std::string& number : shown) EXPECT_LE(std::stoi(number), 7) << number;
}

TEST(BusShift, MovesEveryObjectButTheFirstUnderTheParentKeepingWhereItStands) {
  testing_support::TestEngine te;
  engine::World& world = te->world();
  engine::GameObject& parent = world.CreateObject("Parent");
  // The parent stands away from the origin, so keeping local instead of world positions would show
  // up as a 5 m shift in x.
  parent.transform().SetPosition({5.0f, 0.0f, 0.0f});
  auto& shift = world.CreateObject("Shifter").AddComponent<game::Shift>();
  shift.parent = &parent;
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& object = world.CreateObject("Item" + std::to_string(i));
    object.transform().SetPosition({0.0f, 0.0f, static_cast<float>(i)});
    objects.push_back(&object);
    shift.Ga.push_back(&object);
  }
  shift.Ga.push_back(nullptr);  // an empty slot is passed over
  shift.ShiftObject();
  EXPECT_EQ(objects[0]->transform().parent(), nullptr);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(objects[static_cast<size_t>(i)]->transform().parent(), &parent.transform());
    EXPECT_EQ(objects[static_cast<size_t>(i)]->transform().position(), glm::vec3(0.0f, 0.0f, static_cast<float>(i)));
  }
}

TEST(BusShift, AListOfOneMovesNothing) {
  testing_support::TestEngine te;
  engine::World& world = te->world();
  engine::GameObject& parent = world.CreateObject("Parent");
  engine::GameObject& only = world.CreateObject("Only");
  auto& shift = world.CreateObject("Shifter").AddComponent<game::Shift>();
  shift.parent = &parent;
  // The single entry is also the first one, which the shifter leaves where it is.
  shift.Ga = {&only};
  shift.ShiftObject();
  EXPECT_EQ(only.transform().parent(), nullptr);
}
