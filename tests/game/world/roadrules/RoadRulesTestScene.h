#pragma once
// A small road scene built in code for the road rule components: a stand-in level that records
// what the rules ask of it (RoadRulesLevel: screens, the signal countdown, the speed watch, the
// toll's plaza, instructions, objective, activities), the game's sound manager, and the player's
// bus (tag "Player", a floating body, a box collider and a vehicle). The zones are called as the
// physics calls them (OnTriggerEnter / Stay / Exit with the bus's collider); time is game time,
// run frame by frame. Tests make one per case, so a table starts each case afresh.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameLibrary.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/world/roadrules/RoadRulesLevel.h"
#include "packages/vehicle/VehicleController.h"
#include "support/StandInLevelWorld.h"

namespace roadrules_test {

class StandInLevel : public engine::Component, public game::RoadRulesLevel {
 public:
  std::map<game::RoadRulesScreen, bool> shown;  // the last state each screen was put in
  std::string signalTime;
  int speedLimit = 0;
  bool tracking = false;
  bool exceeded = false;
  engine::GameObject* policeStop = nullptr;
  game::ToolPlaza* plaza = nullptr;
  std::vector<std::string> instructions;  // each shown instruction (all close by themselves here)
  std::vector<bool> closesByItself;
  std::string objective;
  int activitiesReported = 0;
  int cameraShown = 0;

  bool Shown(game::RoadRulesScreen screen) const {
    auto it = shown.find(screen);
    return it != shown.end() && it->second;
  }
  // The lamp the signal display shows: "red", "yellow", "green", "" for none or several.
  std::string DisplayLamp() const {
    std::string lit;
    int count = 0;
    for (auto [screen, name] :
         {std::pair{game::RoadRulesScreen::SignalRed, "red"}, std::pair{game::RoadRulesScreen::SignalYellow, "yellow"},
          std::pair{game::RoadRulesScreen::SignalGreen, "green"}})
      if (Shown(screen)) lit = name, ++count;
    return count == 1 ? lit : "";
  }

  void ShowRoadRulesScreen(game::RoadRulesScreen screen, bool on) override { shown[screen] = on; }
  void SetSignalTime(std::string text) override { signalTime = std::move(text); }
  void StartSpeedWatch(int kmh) override {
    speedLimit = kmh;
    tracking = true;
    shown[game::RoadRulesScreen::speedLimitUi] = true;
  }
  void SetCurrentPoliceStop(engine::GameObject* stop) override { policeStop = stop; }
  bool speedLimitExceeded() const override { return exceeded; }
  void SetCurrentPayablePlaza(game::ToolPlaza* p) override { plaza = p; }
  void GiveInstruction(std::string s, bool a) override {
    instructions.push_back(std::move(s));
    closesByItself.push_back(a);
  }
  void SetObjective(std::string text) override { objective = std::move(text); }
  void ReportActivityCompleted() override { ++activitiesReported; }
  void ShowVehicleCamera() override { ++cameraShown; }
};

struct RoadWorld : testing_support::StandInLevelWorld<StandInLevel> {
  RoadWorld() {
    AddPlayerBus();
    te.Frames(1);
  }

  // Sound objects the sound manager made that play the clip `clip` ("AccidentSound").
  int Played(const std::string& clip) {
    int count = 0;
    for (auto* source : world().FindObjectsOfType<engine::AudioSource>(true))
      if (source->clip && source->clip->name == clip &&
          &source->gameObject() != &game::SoundManager::Instance->SfxAudioSource->gameObject())
        ++count;
    return count;
  }
  void ClearLastEffect() { game::SoundManager::Instance->SfxAudioSource->clip = nullptr; }
  // The bus moving at `kmh` along its forward (+z).
  void Moving(float kmh) {
    vehicle->speed = kmh;
    body->SetVelocity({0.0f, 0.0f, kmh / 3.6f});
    body->SetAngularVelocity({0.0f, 0.3f, 0.0f});
  }
};

}  // namespace roadrules_test
