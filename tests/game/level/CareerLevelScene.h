#pragma once
// A career level for tests: the TestLevel scene plus, built in code, four stations (bus start pose,
// roads, waiting passengers, departure marker, arrival bay), two mission levels, the twelve route
// instruction objects, a job board whose rows carry TakeJob buttons and the intro banner's title. They are handed to a
// GameplayCarrerMode that joins the level controller's object the way the scene loader adds it:
// fields bound first, then the creation step.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/GameplayCarrerMode.h"
#include "game/level/LevelTestScene.h"
#include "game/level/Routes.h"
#include "game/level/StationsData.h"
#include "game/world/passengers/PassengerAI.h"
#include "game/world/passengers/TakeJob.h"

namespace level_test {

// Route-key names of the stations and the names the job board is filled by, by station id.
inline const std::vector<std::string> kRouteNames = {"Dubai", "AbuDhabi", "Sharjah", "Ajman"};
inline const std::vector<std::string> kBoardNames = {"DUBAI", "ABU DHABI", "Sharjah", "Ajman"};
// The destination ids the scene gives the board's rows before the board fills them.
inline const std::vector<int> kSceneJobIds = {0, 3, 2, 0, 0, 0, 0};
inline constexpr int kInstructionCount = 12;
inline constexpr int kPassengersPerStation = 3;
inline constexpr int kMissionCount = 2;

struct CareerOptions {
  int rows = 7;            // rows of the job board
  int rowWithoutJob = -1;  // this row's button carries no TakeJob
  int instructions = kInstructionCount;
};

class CareerLevel : public LevelScene {
 protected:
  // The bus start pose of station (or mission) slot `slot`: apart from every other slot.
  static glm::vec3 StartPosition(int slot) { return {-120.0f + 45.0f * slot, 0.05f, 40.0f + 12.0f * slot}; }
  static float StartYaw(int slot) { return 20.0f + 50.0f * slot; }

  // Loads the level (record saved first) and builds the career fixture; no frame has run yet.
  void BuildCareer(const CareerOptions& options = {}) {
    LoadLevel();
    engine::GameObject& stationRoot = Make("Stations", nullptr);
    for (int i = 0; i < static_cast<int>(kRouteNames.size()); ++i)
      stations.push_back(&MakeStation(stationRoot, kRouteNames[static_cast<size_t>(i)], i));
    engine::GameObject& missionRoot = Make("Missions", nullptr);
    for (int m = 0; m < kMissionCount; ++m) {
      game::StationsData& mission = MakeStation(missionRoot, "Mission" + std::to_string(m), kMissionCount * 2 + m);
      mission.Station = &Make("MissionLevel", &mission.gameObject(), false);
      mission.t = "MISSION " + std::to_string(m + 1) + ": TAKE THE TOURISTS";
      missions.push_back(&mission);
    }
    engine::GameObject& instructionRoot = Make("PathInstructions", nullptr);
    for (int i = 0; i < options.instructions; ++i)
      instructions.push_back(&Make("Instruction" + std::to_string(i), &instructionRoot, false));
    BuildBoard(options);
    introTitle = &Make("IntroTitle", At("Canvas")).AddComponent<engine::Text>();
    introTitle->text = "BUS STATION";
    AttachCareer();
  }

  game::TakeJob* JobOfRow(int k) {
    game::Routes& row = *rows[static_cast<size_t>(k)];
    return row.TakeJob ? row.TakeJob->GetComponent<game::TakeJob>() : nullptr;
  }
  static std::string TextOf(const game::Routes::TextRef& label) { return label ? label->text : "<none>"; }

  // Indices of the instruction objects shown, and ids of the stations whose arrival bay is shown.
  std::vector<int> ShownInstructions() const {
    std::vector<int> shown;
    for (size_t i = 0; i < instructions.size(); ++i)
      if (instructions[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }
  std::vector<int> ShownBays() const {
    std::vector<int> shown;
    for (size_t i = 0; i < stations.size(); ++i)
      if (stations[i]->DestinationPoint->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }
  void HideInstructionsAndBays() {
    for (engine::GameObject* instruction : instructions) instruction->SetActive(false);
    for (game::StationsData* station : stations) station->DestinationPoint->SetActive(false);
  }

  game::GameplayCarrerMode* career = nullptr;
  std::vector<game::StationsData*> stations;
  std::vector<game::StationsData*> missions;
  std::vector<engine::GameObject*> instructions;
  std::vector<game::Routes*> rows;
  engine::Text* introTitle = nullptr;

 private:
  engine::GameObject& Make(const std::string& name, engine::GameObject* parent, bool active = true) {
    engine::GameObject& object = te->world().CreateObject(name, parent ? &parent->transform() : nullptr);
    if (!active) object.SetActive(false);
    return object;
  }

  game::StationsData& MakeStation(engine::GameObject& root, const std::string& name, int slot) {
    engine::GameObject& object = Make(name, &root);
    auto& data = object.AddComponent<game::StationsData>();
    data.Station = &object;
    data.id = slot;
    data.stationName = slot < static_cast<int>(kBoardNames.size()) ? kBoardNames[static_cast<size_t>(slot)] : name;
    engine::GameObject& start = Make("BusStart", &object);
    start.transform().SetPosition(StartPosition(slot));
    start.transform().SetEulerAngles({0.0f, StartYaw(slot), 0.0f});
    data.startPoint = &start;
    engine::GameObject& paths = Make("Paths", &object);
    for (int i = 0; i < 2; ++i) data.Paths.emplace_back(&Make("Road" + std::to_string(i), &paths, false));
    engine::GameObject& waiting = Make("Passengers", &object);
    for (int i = 0; i < kPassengersPerStation; ++i) {
      engine::GameObject& figure = Make("Passenger" + std::to_string(i), &waiting);
      figure.AddComponent<game::PassengerAI>();
      data.Passegers.emplace_back(&figure);
    }
    data.StartPoint = &Make("DepartureMarker", &object, false);
    data.DestinationPoint = &Make("ArrivalBay", &object, false);
    return data;
  }

  game::Routes::TextRef Label(engine::GameObject& row, const std::string& name) {
    auto& text = Make(name, &row).AddComponent<engine::Text>();
    text.text = "-";
    return &text;
  }

  // The rows sit on the hidden route panel, as in the level, so no TakeJob wakes before a test
  // shows the panel.
  void BuildBoard(const CareerOptions& options) {
    engine::GameObject& board = Make("Rows", At("Canvas/RoutePanel"));
    for (int k = 0; k < options.rows; ++k) {
      engine::GameObject& object = Make("Row" + std::to_string(k), &board);
      auto& row = object.AddComponent<game::Routes>();
      row.station1 = Label(object, "Station1");
      row.station2 = Label(object, "Station2");
      row.distance = Label(object, "Distance");
      row.PassengerCount = Label(object, "PassengerCount");
      row.price = Label(object, "Price");
      row.companyName = Label(object, "CompanyName");
      engine::GameObject& button = Make("TakeBtn", &object);
      auto& press = button.AddComponent<engine::Button>();
      if (k != options.rowWithoutJob) {
        auto& job = button.AddComponent<game::TakeJob>();
        job.button = &press;
        job.id = kSceneJobIds[static_cast<size_t>(k) % kSceneJobIds.size()];
        job.StationNames = kRouteNames;
      }
      row.TakeJob = &button;
      rows.push_back(&row);
    }
  }

  void AttachCareer() {
    auto script = std::make_shared<game::GameplayCarrerMode>();
    for (game::StationsData* station : stations) script->Station.emplace_back(station);
    for (game::StationsData* mission : missions) script->missionModeLevels.emplace_back(mission);
    for (engine::GameObject* instruction : instructions) script->PathInstruction.emplace_back(instruction);
    for (game::Routes* row : rows) script->route.emplace_back(row);
    script->stationNames = kRouteNames;
    script->buses = {At("Buses/Bus0"), At("Buses/Bus1")};
    script->introTitle = introTitle;
    At("GameController")->Attach(script);
    career = script.get();
  }
};

}  // namespace level_test
