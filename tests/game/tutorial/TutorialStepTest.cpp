// The tutorial's road volumes: the player's bus moves the tutorial on a step or only puts the
// current hints away; anything else driving through, or a level without a tutorial, changes
// nothing.

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/TutorialTestScene.h"

using tutorial_test::TutorialScene;

namespace {

game::TutorialStep& Volume(TutorialScene& scene, bool step) {
  engine::GameObject& object = scene.Make(step ? "StepVolume" : "HintVolume");
  object.AddComponent<engine::BoxCollider>().isTrigger = true;
  auto& volume = object.AddComponent<game::TutorialStep>();
  volume.step = step;
  return volume;
}

}  // namespace

TEST(TutorialStep, AStepVolumeMovesTheTutorialOnAsTheBusDrivesIn) {
  TutorialScene scene;
  scene.BeginAt(1);
  Volume(scene, true).OnTriggerEnter(*scene.busCollider);
  EXPECT_EQ(scene.panel->currentStep, 2);
  EXPECT_EQ(scene.IndicatorsShown(), std::vector<size_t>{2});
  EXPECT_EQ(scene.text->text, "INSTRUCTION 2");
}

TEST(TutorialStep, AVolumeWithoutAStepOnlyPutsTheBubbleAndTheCurrentIndicatorAway) {
  TutorialScene scene;
  scene.BeginAt(3);
  scene.panel->Indicators[5]->SetActive(true);  // another highlight the scene keeps up
  Volume(scene, false).OnTriggerEnter(*scene.busCollider);
  EXPECT_EQ(scene.panel->currentStep, 3);
  EXPECT_FALSE(scene.panel->InstuctionPopUp->activeSelf());
  EXPECT_FALSE(scene.Shown(3));
  EXPECT_TRUE(scene.Shown(5));
  EXPECT_EQ(scene.text->text, "INSTRUCTION 3");
  EXPECT_EQ(scene.Playing(), "Step3");
  EXPECT_FALSE(scene.panel->Map->activeSelf());
}

TEST(TutorialStep, OnlyThePlayersBusSetsAVolumeOff) {
  for (bool step : {true, false}) {
    TutorialScene scene;
    scene.BeginAt(1);
    Volume(scene, step).OnTriggerEnter(scene.Car());
    EXPECT_EQ(scene.panel->currentStep, 1) << step;
    EXPECT_TRUE(scene.panel->InstuctionPopUp->activeSelf()) << step;
    EXPECT_TRUE(scene.Shown(1)) << step;
  }
}

TEST(TutorialStep, WithoutATutorialAVolumeDoesNothing) {
  TutorialScene scene;  // the tutorial is never shown: no instance
  game::TutorailPanel::Instance = nullptr;
  Volume(scene, true).OnTriggerEnter(*scene.busCollider);
  Volume(scene, false).OnTriggerEnter(*scene.busCollider);
  EXPECT_EQ(scene.panel->currentStep, 0);
  EXPECT_TRUE(scene.IndicatorsShown().empty());
}
