// GameplayCarrerMode: the creation step, the start routine, the departure and mission set-ups and
// the route instructions. The job board lives in GameplayCarrerModeBoard.cpp.

#include "game/level/GameplayCarrerMode.h"

#include <cctype>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/level/GameHandler.h"
#include "game/level/Routes.h"
#include "game/level/StationsData.h"
#include "game/modes/CourtesyModeLevels.h"
#include "game/world/passengers/PassengerAI.h"

namespace game {

namespace {

constexpr int kNoStation = -1;

// A route key and what it shows: an instruction object and, for the routes out of Dubai, the
// arrival bay of a station. The bays of the other routes are shown by the job button itself.
struct InstructionRoute {
  std::string_view key;
  int instruction;
  int destinationStation;
};

constexpr InstructionRoute kInstructionRoutes[] = {
    {"DubaiAbuDhabi", 0, 1},
    {"DubaiSharjah", 1, 3},
    {"DubaiAjman", 2, 2},
    {"AbuDhabiDubai", 1, kNoStation},
    {"AbuDhabiSharjah", 2, kNoStation},
    {"SharjahDubai", 3, kNoStation},
    {"SharjahAbuDhabi", 5, kNoStation},
    {"AjmanSharjah", 6, kNoStation},
    {"AjmanAbuDhabi", 7, kNoStation},
    {"AjmanDubai", 8, kNoStation},
    {"AbuDhabiAjman", 10, kNoStation},
    {"SharjahAjman", 11, kNoStation},
};

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)].Get();
}

}  // namespace

void GameplayCarrerMode::Awake() {
  SaveLoadManager::LoadGame();
  handler_ = gameObject().GetComponent<GameHandler>();
  const SaveData& record = *SaveData::Instance;
  // The controller's own start-up replaces this bus with its own list a moment later; until then
  // the scripts that wake with the scene see the chosen bus.
  if (engine::GameObject* bus = At(buses, record.currentBus); bus != nullptr && handler_) handler_->currentBus = bus;
  MissionMode = record.currentMode == "MissionMode";
  // The courtesy and school-bus levels share the scene but not the career: no departure station,
  // its passengers, its job board or its guidance (CourtesyModeLevels sets those levels up).
  countrysideLevel_ = CourtesyModeLevels::PlaysMode(record.currentMode);
  if (countrysideLevel_) return;
  if (!MissionMode) {
    NameDeparture(record.sat1);
    return;
  }
  missionModeCurrentLevel = record.currentMission;
  StationsData* mission = MissionAt(missionModeCurrentLevel);
  if (mission == nullptr) return;
  Show(mission->Station, true);
  // The intro banner names the mission, not a bus station.
  if (introTitle && !mission->t.empty()) introTitle->text = mission->t;
}

void GameplayCarrerMode::Start() { StartCoroutine(StartUp()); }

engine::Routine GameplayCarrerMode::StartUp() {
  co_await engine::WaitForSeconds(kStartDelay);
  if (countrysideLevel_) co_return;
  if (MissionMode) {
    ActiveMissionMode();
    co_return;
  }
  SaveLoadManager::LoadGame();
  // The route key starts with the departure's name; the job button appends the destination's.
  // A departure without a name leaves an empty key, so no instruction of an earlier level shows.
  const int departure = SaveData::Instance->sat1;
  const bool named = departure >= 0 && static_cast<size_t>(departure) < stationNames.size();
  SaveData::Instance->currentPath = named ? stationNames[static_cast<size_t>(departure)] : std::string();
  SaveLoadManager::SaveGame();
  Active();
  ActiveInstruction();
}

void GameplayCarrerMode::Active() {
  SaveLoadManager::LoadGame();
  StationsData* departure = StationAt(SaveData::Instance->sat1);
  if (departure == nullptr) {
    WarnOnce(warnedNoDeparture_, "career level: no station " + std::to_string(SaveData::Instance->sat1) +
                                     " in GameplayCarrerMode.Station; the departure is not set up");
    return;
  }
  StartAt(*departure);
  // The departure's own bay waits until a job makes this station a destination.
  Show(departure->DestinationPoint, false);
}

void GameplayCarrerMode::ActiveMissionMode() {
  SaveLoadManager::LoadGame();
  StationsData* mission = MissionAt(missionModeCurrentLevel);
  if (mission == nullptr) {
    WarnOnce(warnedNoMission_, "mission level: no mission " + std::to_string(missionModeCurrentLevel) +
                                   " in GameplayCarrerMode.missionModeLevels; the mission is not set up");
    return;
  }
  if (GameHandler* handler = Handler(); handler != nullptr && handler->MissionModeText)
    handler->MissionModeText->text = mission->t;
  // The pass panel's double reward pays the level's own reward again: a mission that left the
  // record's would pay whatever the level played before had stored.
  SaveData::Instance->routeReward = mission->reward;
  SaveLoadManager::SaveGame();
  StartAt(*mission);
  Show(mission->DestinationPoint, true);
  // The minimap leads to the mission's end from the start, as it does to a job's bay.
  GuideTo(mission->DestinationPoint);
}

void GameplayCarrerMode::StartAt(const StationsData& start) {
  for (const auto& path : start.Paths) Show(path, true);
  GameHandler* handler = Handler();
  if (handler != nullptr) {
    if (handler->currentBus && start.startPoint) {
      engine::Transform& bus = handler->currentBus->transform();
      bus.SetPosition(start.startPoint->transform().position());
      bus.SetRotation(start.startPoint->transform().rotation());
    }
    for (const auto& figure : start.Passegers)
      if (figure)
        if (auto* walker = figure->GetComponent<PassengerAI>()) handler->passenger.emplace_back(walker);
  }
  Show(start.StartPoint, true);
}

void GameplayCarrerMode::ActiveInstruction() {
  SaveLoadManager::LoadGame();
  const std::string& key = SaveData::Instance->currentPath;
  if (key.empty()) return;
  if (engine::GameObject* bay = DestinationPoint(SaveData::Instance->sat2)) GuideTo(ObjectRef(bay));
  for (const InstructionRoute& route : kInstructionRoutes) {
    if (route.key != key) continue;
    if (engine::GameObject* instruction = At(PathInstruction, route.instruction)) instruction->SetActive(true);
    if (StationsData* destination = StationAt(route.destinationStation)) Show(destination->DestinationPoint, true);
    return;
  }
}

// Before the first frame, so the banner never shows without the name. A station without a name
// leaves the banner's own words.
void GameplayCarrerMode::NameDeparture(int station) {
  const StationsData* departure = StationAt(station);
  if (!introTitle || departure == nullptr || departure->stationName.empty()) return;
  std::string name = departure->stationName;
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  introTitle->text = name + " BUS STATION";
}

engine::GameObject* GameplayCarrerMode::DestinationPoint(int station) {
  StationsData* data = StationAt(station);
  return data != nullptr ? data->DestinationPoint.Get() : nullptr;
}

StationsData* GameplayCarrerMode::StationAt(int index) const { return At(Station, index); }
StationsData* GameplayCarrerMode::MissionAt(int index) const { return At(missionModeLevels, index); }

GameHandler* GameplayCarrerMode::Handler() const {
  return handler_ ? handler_.Get() : gameObject().GetComponent<GameHandler>();
}

void GameplayCarrerMode::WarnOnce(bool& warned, const std::string& message) {
  if (warned) return;
  warned = true;
  engine().log().Warning(message);
}

void GameplayCarrerMode::Register(engine::Registry& registry) {
  using C = GameplayCarrerMode;
  registry.Add<C>("GameplayCarrerMode")
      .Field("Station", &C::Station)
      .Field("miniMapManager", &C::miniMapManager)
      .Field("PathInstruction", &C::PathInstruction)
      .Field("route", &C::route)
      .Field("stationNames", &C::stationNames)
      .Field("buses", &C::buses)
      .Field("MissionMode", &C::MissionMode)
      .Field("missionModeLevels", &C::missionModeLevels)
      .Field("missionModeCurrentLevel", &C::missionModeCurrentLevel)
      .Field("introTitle", &C::introTitle)
      .Op("Active", &C::Active)
      .Op("ActiveMissionMode", &C::ActiveMissionMode)
      .Op("ActiveInstruction", &C::ActiveInstruction)
      .Op("CreateRoute", &C::CreateRoute);
}

}  // namespace game
