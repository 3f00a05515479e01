#pragma once
// A small scene built in code for the guided tutorial: a stand-in level that answers which level
// of which mode is played (TutorialLevel), the game's sound manager, the player's bus, the
// on-screen steering wheel in the vehicle package's settings, and the tutorial object with its
// welcome panel, bubble, indicators, map and clips, switched on as the level would show it.
// Triggers are called as the physics calls them; time is game time, run frame by frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/tutorial/TutorailPanel.h"
#include "game/tutorial/TutorialLevel.h"
#include "packages/vehicle/SteeringWheelControl.h"
#include "packages/vehicle/VehicleSettings.h"
#include "support/StandInLevelWorld.h"

namespace tutorial_test {

class StandInLevel : public engine::Component, public game::TutorialLevel {
 public:
  int level = 0;
  std::string mode = "Jungle";
  int tutorialLevelIndex() const override { return level; }
  std::string tutorialMode() const override { return mode; }
};

inline std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->length = seconds;
  clip->placeholder = true;
  return clip;
}

struct TutorialScene : testing_support::StandInLevelWorld<StandInLevel> {
  explicit TutorialScene(int steps = 6, int level = 0, std::string mode = "Jungle") {
    this->level->level = level;
    this->level->mode = std::move(mode);
    AddPlayerBus();
    wheel = &Make("SteeringWheel").AddComponent<vehicle::SteeringWheelControl>();
    vehicle::VehicleSettings::SetInputMode(world(), vehicle::InputMode::SteeringWheel);

    tutorialObject = &Make("Tutorial", false);
    source = &tutorialObject->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    panel = &tutorialObject->AddComponent<game::TutorailPanel>();
    panel->soundSource = source;
    panel->IntroSound = Clip("Intro", 4.0f);
    panel->TutorialPanel = &Make("Welcome");
    panel->UiPanel = &Make("GameplayPanel", false);
    panel->TBtns = {&Make("CruiseBtn"), &Make("TiltControl")};
    panel->InstuctionPopUp = &Make("Bubble", false);
    text = &Make("BubbleText").AddComponent<engine::Text>();
    panel->InstrctionText = text;
    panel->Map = &Make("Map", false);
    for (int i = 0; i < steps; ++i) {
      panel->Indicators.emplace_back(&Make("Indicator" + std::to_string(i), false));
      panel->Instructions.push_back("INSTRUCTION " + std::to_string(i));
      panel->clips.push_back(Clip("Step" + std::to_string(i), 2.0f + static_cast<float>(i)));
    }
  }

  // The level shows the tutorial: it starts and becomes the level's tutorial.
  void ShowTutorial() {
    tutorialObject->SetActive(true);
    te.Frames(1);
  }
  // The welcome panel's START, then UpdateStep until `step`.
  void BeginAt(int step) {
    ShowTutorial();
    panel->TutorialSteps();
    while (panel->currentStep < step) panel->UpdateStep();
  }
  bool Shown(size_t indicator) const { return panel->Indicators[indicator]->activeSelf(); }
  std::vector<size_t> IndicatorsShown() const {
    std::vector<size_t> out;
    for (size_t i = 0; i < panel->Indicators.size(); ++i)
      if (Shown(i)) out.push_back(i);
    return out;
  }
  std::string Playing() const { return source->clip ? source->clip->name : ""; }

  vehicle::SteeringWheelControl* wheel = nullptr;
  engine::GameObject* tutorialObject = nullptr;
  engine::AudioSource* source = nullptr;
  game::TutorailPanel* panel = nullptr;
  engine::Text* text = nullptr;
};

}  // namespace tutorial_test
