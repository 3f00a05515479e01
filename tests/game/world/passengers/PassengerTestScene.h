#pragma once
// A small level for the walker and stop tests, built in code on a headless engine: a level
// controller (GameHandler) with its panels, a bus with its bus component, and probes that stand in
// for the other parts of the level the passengers talk to (the cabin actions, the career job
// script, the courtesy levels, the steering-wheel menu, the race ranking). Each probe records what
// it was asked, so a test sees every call the code under test makes.
//
// The bus counts seats itself: it shows its seated figure at the first seat taken and the
// passenger list once the count reaches the size of the boarding list. A test that boards one
// walker from a list of two sees a seat counted twice as the list showing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/bus/myController.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/level/GameHandler.h"
#include "game/world/passengers/CareerJobs.h"
#include "game/world/passengers/CourtesyStops.h"
#include "game/world/passengers/PassengerAI.h"
#include "game/world/passengers/PassengerAnimations.h"
#include "game/world/passengers/RaceStandings.h"
#include "game/world/passengers/StopCabinActions.h"
#include "game/world/passengers/StopWheelMenu.h"
#include "support/TestEngine.h"

namespace passenger_test {

// The parts of the level that sit on the controller's object. The cabin actions are the
// controller's own; a CabinProbe attached before the controller is found first and records them.
class CabinProbe : public engine::Component, public game::StopCabinActions {
 public:
  void SwitchCam() override { calls.push_back("SwitchCam"); }
  void AutomaticDoor() override { calls.push_back("AutomaticDoor"); }
  void ClosePassengerList() override {
    calls.push_back("ClosePassengerList");
    closeTimes.push_back(time().time());
  }
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
  }

  std::vector<std::string> calls;
  std::vector<double> closeTimes;
};

class LevelProbe : public engine::Component, public game::CareerJobs, public game::CourtesyStops {
 public:
  void CreateRoute() override { calls.push_back("CreateRoute"); }
  void ActiveInstruction() override {
    calls.push_back("ActiveInstruction");
    pathAtInstruction = game::SaveData::Instance->currentPath;
  }
  engine::GameObject* DestinationPoint(int station) override {
    if (station < 0 || static_cast<size_t>(station) >= destinations.size()) return nullptr;
    return destinations[static_cast<size_t>(station)].Get();
  }
  bool SchoolBusLevel() const override { return schoolBus; }
  void StopObtained() override { ++stopsObtained; }

  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
  }

  std::vector<std::string> calls;
  std::string pathAtInstruction;
  std::vector<engine::Ref<engine::GameObject>> destinations;
  bool schoolBus = false;
  int stopsObtained = 0;
};

class WheelMenuProbe : public engine::Component, public game::StopWheelMenu {
 public:
  void CurrentOption(game::wheeloption option) override { options.push_back(option); }
  std::vector<game::wheeloption> options;
};

class StandingsProbe : public engine::Component, public game::RaceStandings {
 public:
  bool RankingStarted() const override { return started; }
  int RacerRank(int no) const override { return ranks.at(static_cast<size_t>(no)); }
  bool started = false;
  std::vector<int> ranks{1, 2, 3, 4};
};

class PassengerScene : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  // Without `cabinProbe` the controller's own cabin actions serve the stops.
  explicit PassengerScene(bool cabinProbe = true) {
    engine::World& w = world();
    engine::GameObject& level = w.CreateObject("Level");
    if (cabinProbe) cabin = &level.AddComponent<CabinProbe>();
    handler = &level.AddComponent<game::GameHandler>();
    levelProbe = &level.AddComponent<LevelProbe>();
    game::GameHandler::Instance = handler;
    for (const char* panel : {"GameplayPanel", "WheelInput", "RoutePanel", "FirstStartEnginePanel", "ObjectivePanel",
                              "InstructionPanel", "PassengerListPanel"})
      Panel(panel);
    handler->PassengerListPanel = w.Find("PassengerListPanel");
    handler->PassengerListPanel->SetActive(false);
    handler->GameplayPanel = w.Find("GameplayPanel");
    handler->WheelInput = w.Find("WheelInput");
    handler->RoutePanel = w.Find("RoutePanel");
    handler->FirstStartEnginePanel = w.Find("FirstStartEnginePanel");
    handler->ObjectivePanel = w.Find("ObjectivePanel");
    handler->InstructionPanel = w.Find("InstructionPanel");
    handler->InstructionText = &w.Find("InstructionPanel")->AddComponent<engine::Text>();

    bus = &NewBus("Bus");
  }

  // A bus with one seated figure, hidden, made the level's current bus.
  game::myController& NewBus(const std::string& name) {
    engine::GameObject& busObject = world().CreateObject(name);
    auto& controller = busObject.AddComponent<game::myController>();
    engine::GameObject& figure = world().CreateObject("SeatedFigure", &busObject.transform());
    figure.SetActive(false);
    controller.SittingPassengers.emplace_back(&figure);
    handler->currentBus = &busObject;
    handler->currentBusController = &controller;
    return controller;
  }
  // The bus has counted a seat taken.
  static bool SeatShown(const game::myController& onBus) { return onBus.SittingPassengers[0]->activeSelf(); }
  bool ListShown() { return handler->PassengerListPanel->activeSelf(); }

  engine::World& world() { return te->world(); }
  game::SaveData& Record() { return *game::SaveData::Instance; }
  double Now() { return te->time().time(); }

  engine::GameObject& Panel(const std::string& name) { return world().CreateObject(name); }
  engine::GameObject& Point(const std::string& name, glm::vec3 at) {
    engine::GameObject& point = world().CreateObject(name);
    point.transform().SetPosition(at);
    return point;
  }
  std::vector<engine::Ref<engine::GameObject>> Route(const std::vector<glm::vec3>& points,
                                                     const std::string& prefix = "P") {
    std::vector<engine::Ref<engine::GameObject>> route;
    for (size_t i = 0; i < points.size(); ++i) route.emplace_back(&Point(prefix + std::to_string(i), points[i]));
    return route;
  }
  // A walker standing at `at` with the walkers' animator.
  game::PassengerAI& Walker(const std::string& name, glm::vec3 at = glm::vec3(0.0f)) {
    engine::GameObject& object = world().CreateObject(name);
    object.transform().SetPosition(at);
    auto& animator = object.AddComponent<engine::Animator>();
    animator.controller = game::PassengerAnimations::Controller(*te);
    auto& walker = object.AddComponent<game::PassengerAI>();
    walker.anim = &animator;
    return walker;
  }
  // Sends a walker along `route` the way the doors' boarding routine does.
  static void Send(game::PassengerAI& walker, const std::vector<engine::Ref<engine::GameObject>>& route) {
    walker.Waypoints = route;
    if (!route.empty()) walker.currentTarget = route.front();
    walker.active = true;
    walker.Move();
  }
  // A collider of an object tagged `tag`, for trigger zones.
  engine::Collider& ColliderTagged(const std::string& tag, const std::string& name = "Other") {
    engine::GameObject& object = world().CreateObject(name);
    object.SetTag(tag);
    return object.AddComponent<engine::BoxCollider>();
  }
  // Runs frames until `done` holds or `seconds` of game time have passed; true if it held.
  template <class Done>
  bool RunUntil(Done done, double seconds) {
    const double end = Now() + seconds;
    while (!done()) {
      if (Now() > end) return false;
      te.Frames(1);
    }
    return true;
  }

  testing_support::TestEngine te;
  game::GameHandler* handler = nullptr;
  CabinProbe* cabin = nullptr;
  LevelProbe* levelProbe = nullptr;
  game::myController* bus = nullptr;
};

}  // namespace passenger_test
