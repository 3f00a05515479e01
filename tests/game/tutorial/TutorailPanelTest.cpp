// The guided tutorial's panel: the welcome, the steps in order with their voice, bubble and
// indicator, the end with the map, the steering-wheel lesson of the first courtesy level and the
// clip callback.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tutorial/TutorailPanel.h"
#include "game/tutorial/TutorialTestScene.h"

using tutorial_test::Clip;
using tutorial_test::TutorialScene;

TEST(TutorailPanel, StartingBecomesTheLevelsTutorialAndSpeaksTheWelcome) {
  TutorialScene scene;
  scene.ShowTutorial();
  EXPECT_EQ(game::TutorailPanel::Instance.Get(), scene.panel);
  EXPECT_EQ(scene.Playing(), "Intro");
  EXPECT_TRUE(scene.source->isPlaying());
  EXPECT_TRUE(scene.panel->TutorialPanel->activeSelf());
  EXPECT_FALSE(scene.panel->InstuctionPopUp->activeSelf());
  EXPECT_TRUE(scene.IndicatorsShown().empty());
}

// The first panel is already the instance when the second one gets its frame to start, so a late
// starter must not replace it.
TEST(TutorailPanel, ASecondTutorialLeavesTheFirstInCharge) {
  TutorialScene scene;
  scene.ShowTutorial();
  engine::GameObject& other = scene.Make("OtherTutorial");
  other.AddComponent<game::TutorailPanel>();
  scene.te.Frames(1);
  EXPECT_EQ(game::TutorailPanel::Instance.Get(), scene.panel);
}

TEST(TutorailPanel, StartShowsTheControlsAndTheFirstStep) {
  TutorialScene scene;
  scene.ShowTutorial();
  scene.panel->TutorialSteps();
  for (const auto& button : scene.panel->TBtns) EXPECT_FALSE(button->activeSelf()) << button->name();
  EXPECT_TRUE(scene.panel->UiPanel->activeSelf());
  EXPECT_FALSE(scene.panel->TutorialPanel->activeSelf());
  EXPECT_EQ(scene.Playing(), "Step0");
  EXPECT_TRUE(scene.panel->InstuctionPopUp->activeSelf());
  EXPECT_EQ(scene.text->text, "INSTRUCTION 0");
  EXPECT_EQ(scene.IndicatorsShown(), std::vector<size_t>{0});
  EXPECT_EQ(scene.LastEffect(), "VirtualItemPurchase");  // the clip of SoundType::VirtualItemPurchased
}

// With four indicators, three advances arrive at the last index, 3, and the map must still be
// hidden: reaching the last step does not end the tutorial, only the advance after it does.
TEST(TutorailPanel, EachStepSpeaksShowsAndHighlightsItsOwnControlInTurn) {
  TutorialScene scene(4);
  scene.BeginAt(0);
  struct Case {
    int step;
    const char* clip;
    const char* text;
  };
  // The rows share one scene and must stay in this order, since each expects the single advance
  // made from the row before it.
  const Case cases[] = {{1, "Step1", "INSTRUCTION 1"}, {2, "Step2", "INSTRUCTION 2"}, {3, "Step3", "INSTRUCTION 3"}};
  for (const Case& c : cases) {
    // A volume without a step put the bubble away on the way; the next step brings it back.
    scene.panel->InstuctionPopUp->SetActive(false);
    scene.panel->UpdateStep();
    SCOPED_TRACE(c.step);
    EXPECT_EQ(scene.panel->currentStep, c.step);
    EXPECT_EQ(scene.Playing(), c.clip);
    EXPECT_TRUE(scene.panel->InstuctionPopUp->activeSelf());
    EXPECT_EQ(scene.text->text, c.text);
    // Comparing the whole list also proves that the previous step's indicator was put away.
    EXPECT_EQ(scene.IndicatorsShown(), std::vector<size_t>{static_cast<size_t>(c.step)});
    EXPECT_FALSE(scene.panel->Map->activeSelf());
  }
}

// Index 2 is the last of three, so UpdateStep has no next step to go to: currentStep stays put,
// and the bubble, text and clip of step 2 remain. The second pass checks that calling it again at
// the end changes nothing more.
TEST(TutorailPanel, TheLastStepPutsEveryIndicatorAwayAndShowsTheMapAgainAndAgain) {
  TutorialScene scene(3);
  scene.BeginAt(2);
  // An indicator left on by the scene goes as well.
  scene.panel->Indicators[0]->SetActive(true);
  for (int call = 0; call < 2; ++call) {
    SCOPED_TRACE(call);
    scene.panel->UpdateStep();
    EXPECT_EQ(scene.panel->currentStep, 2);
    EXPECT_TRUE(scene.IndicatorsShown().empty());
    EXPECT_TRUE(scene.panel->Map->activeSelf());
    EXPECT_TRUE(scene.panel->InstuctionPopUp->activeSelf());
    EXPECT_EQ(scene.text->text, "INSTRUCTION 2");
    EXPECT_EQ(scene.Playing(), "Step2");
  }
}

TEST(TutorailPanel, ShortTextAndClipListsLeaveTheirPartsOutInsteadOfReadingPastThem) {
  TutorialScene scene(3);
  // Only the texts and clips are cut to one entry; the three indicators stay, so the tutorial
  // still advances to step 1, where index 1 lies past the end of both short lists.
  scene.panel->Instructions.resize(1);
  scene.panel->clips.resize(1);
  scene.BeginAt(0);
  scene.panel->UpdateStep();
  EXPECT_EQ(scene.panel->currentStep, 1);
  EXPECT_EQ(scene.text->text, "INSTRUCTION 0");  // kept from the step before
  // Playing() gives the name of the clip set on the source, so this shows that the earlier clip
  // was left there.
  EXPECT_EQ(scene.Playing(), "Step0");
  EXPECT_EQ(scene.IndicatorsShown(), std::vector<size_t>{1});
}

// The scene has no texts or clips either, so starting must cope with three empty lists and still
// show the bubble. Step 0 then counts as the last one, and the advance goes straight to the map.
TEST(TutorailPanel, WithoutIndicatorsTheFirstAdvanceEndsTheTutorial) {
  TutorialScene scene(0);
  scene.BeginAt(0);
  EXPECT_TRUE(scene.panel->InstuctionPopUp->activeSelf());
  scene.panel->UpdateStep();
  EXPECT_EQ(scene.panel->currentStep, 0);
  EXPECT_TRUE(scene.panel->Map->activeSelf());
}

// The first row meets every condition, and each later row breaks just one of them: the step, the
// level, the mode or the input.
TEST(TutorailPanel, HoldingTheWheelCompletesOnlyTheWheelStepOfTheFirstCourtesyLevel) {
  struct Case {
    const char* name;
    int level;
    const char* mode;
    int step;
    vehicle::InputMode input;
    int expected;  // the step after some frames with the wheel held
  };
  const Case cases[] = {
      {"wheel step, first courtesy level", 0, "Jungle", 2, vehicle::InputMode::SteeringWheel, 3},
      {"one step early", 0, "Jungle", 1, vehicle::InputMode::SteeringWheel, 1},
      {"one step late", 0, "Jungle", 3, vehicle::InputMode::SteeringWheel, 3},
      {"second courtesy level", 1, "Jungle", 2, vehicle::InputMode::SteeringWheel, 2},
      {"school-bus mode", 0, "Snow", 2, vehicle::InputMode::SteeringWheel, 2},
      {"career", 0, "Carrer", 2, vehicle::InputMode::SteeringWheel, 2},
      {"steer buttons in use", 0, "Jungle", 2, vehicle::InputMode::TouchButtons, 2},
  };
  for (const Case& c : cases) {
    // Six steps leave room after the wheel step, so a hook that fired wrongly would show as a
    // changed currentStep instead of being hidden by the end of the tutorial.
    TutorialScene scene(6, c.level, c.mode);
    scene.BeginAt(c.step);
    // The scene's constructor selects the steering wheel, so the row's own input mode has to be
    // set afterwards, before the wheel is grabbed.
    vehicle::VehicleSettings::SetInputMode(scene.world(), c.input);
    scene.wheel->Grab({0.0f, 0.0f});
    // The wheel stays held for all ten frames, yet the first row expects 3: the hold completes
    // step 2 once and does not run on through the steps after it.
    scene.te.Frames(10);
    EXPECT_EQ(scene.panel->currentStep, c.expected) << c.name;
  }
}

TEST(TutorailPanel, TheWheelLeftAloneOrOutOfSightMovesNothing) {
  {
    TutorialScene scene;
    scene.BeginAt(2);
    scene.te.Frames(10);
    EXPECT_EQ(scene.panel->currentStep, 2) << "not held";
  }
  {
    TutorialScene scene;
    scene.BeginAt(2);
    scene.wheel->Grab({0.0f, 0.0f});
    // The flag is forced on after hiding, so whatever hiding does to it is overridden and the
    // wheel being out of sight is the one thing left to stop the step.
    scene.wheel->gameObject().SetActive(false);
    scene.wheel->pressed = true;  // a stale flag on a hidden wheel
    scene.te.Frames(10);
    EXPECT_EQ(scene.panel->currentStep, 2) << "wheel hidden";
  }
}

// Step, input mode and wheel all fit here; just the level is gone. The frame between destroying it
// and grabbing the wheel ensures that no frame sees the wheel held while the level is still being
// removed.
TEST(TutorailPanel, TheWheelHookNeedsALevel) {
  TutorialScene scene;
  scene.BeginAt(2);
  scene.level->gameObject().SetActive(false);
  scene.world().Destroy(scene.level->gameObject());
  scene.te.Frames(1);
  scene.wheel->Grab({0.0f, 0.0f});
  scene.te.Frames(10);
  EXPECT_EQ(scene.panel->currentStep, 2);
}

TEST(TutorailPanel, ASoundWithACallbackCallsBackOnceAfterTheClipsLength) {
  TutorialScene scene;
  scene.ShowTutorial();
  int calls = 0;
  // A source other than the panel's own shows that the clip goes to the source passed in.
  engine::AudioSource& other = scene.Make("Voice").AddComponent<engine::AudioSource>();
  scene.panel->PlaySoundWithCallback(&other, Clip("Line", 2.0f), [&] { ++calls; });
  EXPECT_EQ(other.clip->name, "Line");
  EXPECT_TRUE(other.isPlaying());
  // The checks fall at 1.9 s and 2.1 s, either side of the 2 s clip, then at 5.1 s, long enough
  // for a repeating callback to have fired again.
  scene.RunFor(1.9);
  EXPECT_EQ(calls, 0);
  scene.RunFor(0.2);
  EXPECT_EQ(calls, 1);
  scene.RunFor(3.0);
  EXPECT_EQ(calls, 1);
}
