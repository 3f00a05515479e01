// The crane's guided first use: one live button at a time, moved on by the crane's own pose and by
// the scene's flags, the crane's limits narrowed for the lesson, and the screen put away at the end.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/world/activities/CraneNewTutorial.h"
#include "game/world/activities/CraneTestScene.h"
#include "game/world/activities/CraneTutorial.h"

using crane_test::CraneYard;

namespace {

// A yard with the tutorial wired to its crane. The tutorial's object stays inactive until every
// field is set, so it cannot start on half-filled lists, and one frame then lets it begin. Index i
// means the same button in all three lists, and SelectedButtonNu is that index.
struct Lesson : CraneYard {
  Lesson() {
    engine::GameObject& object = world().CreateObject("Tutorial");
    object.SetActive(false);
    tutorial = &object.AddComponent<game::CraneTutorial>();
    for (int i = 0; i < 4; ++i) {
      engine::GameObject& real = world().CreateObject("Button" + std::to_string(i));
      real.AddComponent<engine::Button>();
      tutorial->CraneUiButtons.emplace_back(&real);
      tutorial->CraneUiButtonsDummy.emplace_back(&world().CreateObject("Dummy" + std::to_string(i)));
      tutorial->CraneUIHands.emplace_back(&world().CreateObject("Hand" + std::to_string(i)));
    }
    tutorial->CraneMainBody = crane->body;
    tutorial->Crane_TeleSkop_arm1 = crane->arm1;
    tutorial->Crane_TeleSkop_arm2 = crane->arm2;
    tutorial->Crane_TeleSkop_arm4 = crane->arm4;
    tutorial->craneController = crane;
    tutorial->CraneUI = &world().CreateObject("CraneUI");
    object.SetActive(true);
    te.Frames(1);
  }
  // Only button `live` is shown, interactable and pointed at; the others show their look-alikes.
  void ExpectLive(int live) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      const bool on = i == live;
      EXPECT_EQ(tutorial->CraneUiButtons[i]->activeSelf(), on);
      EXPECT_EQ(tutorial->CraneUiButtons[i]->GetComponent<engine::Button>()->interactable, on);
      EXPECT_EQ(tutorial->CraneUIHands[i]->activeSelf(), on);
      EXPECT_EQ(tutorial->CraneUiButtonsDummy[i]->activeSelf(), !on);
    }
  }
  game::CraneTutorial* tutorial = nullptr;
};

}  // namespace

// Poses and flags are written directly and one frame follows each, so the test checks the
// tutorial's reactions and not the crane's movement. The live button goes 0, 1, 2, 3, then back to
// 0 and on to 2.
TEST(CraneTutorial, TheLessonOffersEachButtonInTurnAsTheCraneReachesEachStep) {
  Lesson lesson;
  game::CraneTutorial& t = *lesson.tutorial;
  EXPECT_EQ(game::CraneTutorial::cranetutorial.Get(), &t);
  EXPECT_FLOAT_EQ(lesson.crane->arm2ForwardLimit, 6.5f);
  EXPECT_FLOAT_EQ(lesson.crane->arm3ForwardLimit, 2.3f);
  EXPECT_FLOAT_EQ(lesson.crane->arm4ForwardLimit, 2.2f);
  lesson.ExpectLive(0);

  // 6.5 is exactly the narrowed limit of this section, so reaching the limit is enough to finish
  // the step.
  lesson.crane->arm2->transform().SetLocalPosition({6.5f, 0, 0});
  lesson.te.Frames(1);
  EXPECT_EQ(t.SelectedButtonNu, 1);
  lesson.ExpectLive(1);
  lesson.crane->arm1->transform().SetLocalEulerAngles({0, 0, 5.5f});
  lesson.te.Frames(1);
  EXPECT_EQ(t.SelectedButtonNu, 2) << "the boom came down";

  // The flag stands for a press of the body button. The tutorial clears it as it moves on, so one
  // press cannot count twice, and the body is left with no torque.
  t.CraneMainBody_btnbool = true;
  lesson.te.Frames(1);
  EXPECT_EQ(t.SelectedButtonNu, 3);
  EXPECT_FLOAT_EQ(lesson.crane->bodyTorqueValue, 0.0f);
  EXPECT_FALSE(t.CraneMainBody_btnbool);

  // Button 0 comes back with wider limits and a different goal: the arm4 flag is now set, so the
  // step ends when arm4 reaches 3.3, its new limit. Arm2 still stands at 6.5 and does not end it.
  t.CraneMainBody_btnboolRight = true;
  lesson.te.Frames(1);
  EXPECT_EQ(t.SelectedButtonNu, 0);
  EXPECT_FLOAT_EQ(lesson.crane->arm2ForwardLimit, 7.3f);
  EXPECT_FLOAT_EQ(lesson.crane->arm3ForwardLimit, 3.0f);
  EXPECT_FLOAT_EQ(lesson.crane->arm4ForwardLimit, 3.3f);
  EXPECT_TRUE(t.Crane_TeleSkop_arm4btn_bool);
  lesson.crane->arm4->transform().SetLocalPosition({3.3f, 0, 0});
  lesson.te.Frames(1);
  EXPECT_EQ(t.SelectedButtonNu, 2);
  EXPECT_FALSE(t.Crane_TeleSkop_arm4btn_bool);

  t.LevelCompleteBool = true;
  lesson.te.Frames(1);
  EXPECT_FALSE(t.CraneUI->activeSelf());
  EXPECT_FALSE(t.isTutorial);
  // 9 is beyond even the widened limit of 7.3, so a lesson still running would have every reason
  // to react.
  lesson.crane->arm2->transform().SetLocalPosition({9, 0, 0});
  lesson.te.Frames(2);
  EXPECT_EQ(t.SelectedButtonNu, 2) << "nothing moves on once the lesson is over";
}

// An angle of 3 is lower than the 5.5 that completes the boom step in the test above, yet arm2 is
// still at 5, short of 6.5, so button 0 stays live.
TEST(CraneTutorial, TheBoomStepWaitsForTheSectionsStepFirst) {
  Lesson lesson;
  lesson.crane->arm1->transform().SetLocalEulerAngles({0, 0, 3});
  lesson.te.Frames(3);
  EXPECT_EQ(lesson.tutorial->SelectedButtonNu, 0);
}

TEST(CraneNewTutorial, OnlyTheFirstHintShowsAtTheStartAndDeactiveAllHidesEveryOne) {
  CraneYard yard;
  engine::GameObject& object = yard.world().CreateObject("Hints");
  object.SetActive(false);
  auto& hints = object.AddComponent<game::CraneNewTutorial>();
  std::vector<engine::GameObject*> all;
  // The order matters: index 1, lastArmForward, is the hint expected at the start. The hints are
  // created active, so the other five must be hidden by the component itself.
  for (auto* field :
       {&hints.lastArmBack, &hints.lastArmForward, &hints.bodyLeft, &hints.bodyRight, &hints.feetUp, &hints.feetDown}) {
    all.push_back(&yard.world().CreateObject("Hint"));
    *field = all.back();
  }
  object.SetActive(true);
  yard.te.Frames(1);
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->activeSelf(), i == 1) << i;
  // All are shown again first; otherwise five would already be hidden and DeactiveAll would be
  // tested on one hint only.
  for (auto* hint : all) hint->SetActive(true);
  hints.DeactiveAll();
  for (auto* hint : all) EXPECT_FALSE(hint->activeSelf());
}
