#pragma once
// A small roadside scene built in code for the activity components: a stand-in level that records
// what the activities ask of it (RoadsideLevel: screens shown and hidden, flags, objective,
// instructions, engine, camera, doors), the game's sound manager, and the player's bus (tag
// "Player", a floating body, a box collider, a vehicle and a bus component with a front door).
// The activities are called as the physics calls them (OnTriggerEnter with the bus's collider);
// time is game time, run frame by frame. Tests make one per case, so a table starts each case
// afresh.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Slider.h"
#include "game/GameLibrary.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/world/activities/RoadsideLevel.h"
#include "packages/vehicle/VehicleController.h"
#include "support/StandInLevelWorld.h"

namespace activity_test {

class StandInLevel : public engine::Component, public game::RoadsideLevel {
 public:
  std::map<game::RoadsideScreen, bool> shown;      // the last state each screen was put in
  std::map<game::RoadsideScreen, int> timesShown;  // how often each was shown
  std::map<game::RoadsideFlag, bool> flags;
  std::string objective;
  std::vector<std::pair<std::string, bool>> instructions;  // text, closes by itself
  int engineToggles = 0;
  int cameraSwitches = 0;
  int automaticDoors = 0;
  int acceleratorReleases = 0;
  engine::GameObject* cutScene = nullptr;
  engine::GameObject* bus = nullptr;
  engine::Slider* slider = nullptr;
  int activitiesReported = 0;
  int missionActivities = 0;
  float carWashProgress = 0.0f;

  bool Shown(game::RoadsideScreen screen) const {
    auto it = shown.find(screen);
    return it != shown.end() && it->second;
  }
  bool Flag(game::RoadsideFlag flag) const {
    auto it = flags.find(flag);
    return it != flags.end() && it->second;
  }
  int TimesShown(game::RoadsideScreen screen) const {
    auto it = timesShown.find(screen);
    return it != timesShown.end() ? it->second : 0;
  }

  void ShowRoadsideScreen(game::RoadsideScreen screen, bool on) override {
    shown[screen] = on;
    if (on) ++timesShown[screen];
  }
  bool RoadsideScreenShown(game::RoadsideScreen screen) const override { return Shown(screen); }
  void SetRoadsideFlag(game::RoadsideFlag flag, bool on) override { flags[flag] = on; }
  bool inActivityArea() const override { return Flag(game::RoadsideFlag::ActivityArea); }
  void ReportActivityCompleted() override { ++activitiesReported; }
  void MissionActivityDone() override { ++missionActivities; }
  void SetCarWashProgress(float fill) override { carWashProgress = fill; }
  void SetObjective(std::string text) override { objective = std::move(text); }
  void GiveInstruction(std::string s, bool a) override { instructions.emplace_back(std::move(s), a); }
  void StartEngine() override { ++engineToggles; }
  void SwitchCam() override { ++cameraSwitches; }
  void AutomaticDoor() override { ++automaticDoors; }
  void ReleaseAccelerator() override { ++acceleratorReleases; }
  void SetCurrentCutScene(engine::GameObject* scene) override { cutScene = scene; }
  engine::GameObject* busObject() const override { return bus; }
  engine::Slider* jackSlider() const override { return slider; }
};

struct RoadsideWorld : testing_support::StandInLevelWorld<StandInLevel> {
  RoadsideWorld() {
    engine::World& w = world();
    AddPlayerBus();
    controller = &busObject->AddComponent<game::myController>();
    frontDoor = &w.CreateObject("FrontDoor", &busObject->transform()).AddComponent<engine::Animator>();
    // A door that only holds its "Close" trigger, so a test can see it was pulled.
    auto door = std::make_shared<engine::AnimatorController>();
    door->name = "HeldDoor";
    door->AddParameter("Close", engine::AnimatorParameterType::Trigger);
    door->AddState("Shut");
    door->defaultState = "Shut";
    frontDoor->controller = door;
    controller->FrontDoorAnim = frontDoor;
    level->bus = busObject;
    te.Frames(1);
  }

  // Sound objects the sound manager made for `sound` ("TireFlat" makes "TireFlat(Clone)") that
  // are still playing.
  int Playing(const std::string& sound) {
    int count = 0;
    for (auto* source : world().FindObjectsOfType<engine::AudioSource>())
      if (source->gameObject().name() == sound + "(Clone)" && source->gameObject().activeInHierarchy()) ++count;
    return count;
  }

  game::myController* controller = nullptr;
  engine::Animator* frontDoor = nullptr;
};

}  // namespace activity_test
