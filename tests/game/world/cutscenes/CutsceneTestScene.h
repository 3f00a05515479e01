#pragma once
// A small scene built in code for the cutscenes: a stand-in level that records what the scenes
// ask of it (CutsceneLevel: screens, instructions, camera, doors, level passed, documents), the
// game's sound manager, the ambient traffic, the driving camera and the player's bus (tag
// "Player", a floating body, a box collider, a vehicle and a bus component). Triggers are called
// as the physics calls them; time is game time, run frame by frame. Tests make one per case.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameLibrary.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/world/cutscenes/CutsceneLevel.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "support/StandInLevelWorld.h"

namespace cutscene_test {

class StandInLevel : public engine::Component, public game::CutsceneLevel {
 public:
  std::map<game::CutsceneScreen, bool> shown;  // the last state each screen was put in
  std::vector<std::pair<std::string, bool>> instructions;
  int cameraSwitches = 0;
  int automaticDoors = 0;
  int acceleratorReleases = 0;
  int levelsPassed = 0;
  std::vector<int> documents;
  engine::GameObject* bus = nullptr;

  bool Shown(game::CutsceneScreen screen) const {
    auto it = shown.find(screen);
    return it != shown.end() && it->second;
  }
  bool Told(game::CutsceneScreen screen) const { return shown.count(screen) != 0; }

  void ShowCutsceneScreen(game::CutsceneScreen screen, bool on) override { shown[screen] = on; }
  bool CutsceneScreenShown(game::CutsceneScreen screen) const override { return Shown(screen); }
  void GiveInstruction(std::string s, bool a) override { instructions.emplace_back(std::move(s), a); }
  void SwitchCam() override { ++cameraSwitches; }
  void AutomaticDoor() override { ++automaticDoors; }
  void ReleaseAccelerator() override { ++acceleratorReleases; }
  void LevelPassed() override { ++levelsPassed; }
  void AskForDocument(int document) override { documents.push_back(document); }
  engine::GameObject* busObject() const override { return bus; }
};

struct CutsceneWorld : testing_support::StandInLevelWorld<StandInLevel> {
  CutsceneWorld() {
    engine::World& w = world();
    traffic = &w.CreateObject("TrafficHolder").AddComponent<traffic::TrafficSystem>();
    AddPlayerBus();
    busObject->transform().SetPosition({10, 0, 0});
    controller = &busObject->AddComponent<game::myController>();
    level->bus = busObject;

    engine::GameObject& cameraObject = w.CreateObject("DrivingCamera");
    cameraObject.AddComponent<engine::Camera>();
    drivingCamera = &cameraObject.AddComponent<vehicle::VehicleCamera>();
    te.Frames(1);
  }
  engine::GameObject& Point(const std::string& name, glm::vec3 at) {
    engine::GameObject& point = Make(name);
    point.transform().SetPosition(at);
    return point;
  }
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const double end = Now() + seconds;
    while (!done()) {
      if (Now() > end) return false;
      te.Frames(1);
    }
    return true;
  }

  traffic::TrafficSystem* traffic = nullptr;
  game::myController* controller = nullptr;
  vehicle::VehicleCamera* drivingCamera = nullptr;
};

}  // namespace cutscene_test
