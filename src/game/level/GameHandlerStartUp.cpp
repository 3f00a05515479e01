// GameHandler: the level start-up by mode, and the per-frame clock and speed watch.

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Renderer.h"
#include "game/ads/admanager.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/garage/GarageRules.h"
#include "game/level/BusResetSystem.h"
#include "game/level/GameHandler.h"
#include "game/modes/RankingSystem.h"
#include "packages/traffic/TrafficSystem.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

void ActivateAll(const GameHandler::ObjectList& objects) {
  for (const auto& object : objects)
    if (object) object->SetActive(true);
}

// The level object of the record's level; a level list the scene left short is skipped.
void ActivateLevel(const GameHandler::ObjectList& levels, int index) {
  if (index < 0 || static_cast<size_t>(index) >= levels.size() || !levels[static_cast<size_t>(index)]) return;
  levels[static_cast<size_t>(index)]->SetActive(true);
}

// Gives the renderers of `objects` the environment's texture as their main texture.
void SetMainTexture(const GameHandler::ObjectList& objects, const std::shared_ptr<engine::Texture>& texture) {
  for (const auto& object : objects)
    if (object)
      if (auto* renderer = object->GetComponent<engine::Renderer>())
        renderer->material().SetTexture("_MainTex", texture);
}

}  // namespace

// Linked as the level wakes rather than at its start-up: the job board fills its rows as it is
// enabled, before any Start, and a controller kept disabled still serves the bus and the stops.
void GameHandler::Awake() { LevelLink::Attach(gameObject()); }

void GameHandler::Start() { StartCoroutine(StartUp()); }

engine::Routine GameHandler::StartUp() {
  if (admanager::Instance) {
    admanager::Instance->hideBoxBanner();
    admanager::Instance->showBannerTop();
  }
  if (!Instance) Instance = this;
  // The level number is taken before the load on purpose: the menu saved it just before the
  // scene load, so both agree unless another component of this scene changed it in between.
  currentLevel = SaveData::Instance->currentLevel;
  SaveLoadManager::LoadGame();
  if (SaveData::Instance->currentMode == "Snow") SetUpSnow();
  ActivateChosenBus();

  co_await engine::WaitForSeconds(0.2);
  Invoke([this] { HideLoadingScreen(); }, 2.0f);
  ChangeControlType(SaveData::Instance->CurrentControlType);

  co_await engine::WaitForSeconds(1.5);
  if (SaveData::Instance->currentMode == "Jungle") SetUpJungle();
  if (SaveData::Instance->currentMode == "RaceMode") SetUpRace();
  // The player starts the engine with the engine button.
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world())) {
    vehicle->engineRunning = false;
    vehicle->canControl = false;
  }
  if (auto* reset = gameObject().GetComponent<BusResetSystem>()) reset->player = currentBus;
}

void GameHandler::SetUpSnow() {
  ActivateAll(SnowEnvironment);
  ActivateLevel(SnowLevels, SaveData::Instance->currentLevel);
  SetMainTexture(Mountains, MountainSnow);
  SetMainTexture(Grass, GrassSnow);
}

void GameHandler::SetUpJungle() {
  ActivateAll(JungleEnvironment);
  ActivateLevel(JungleLevels, SaveData::Instance->currentLevel);
  SetMainTexture(Mountains, MountainJungle);
  SetMainTexture(Grass, GrassJungle);
}

void GameHandler::SetUpRace() {
  if (engine().prefs().GetInt("RaceModeEnv", 0) == 0 && RaceModeJungle) RaceModeJungle->SetActive(true);
  if (auto* ranking = gameObject().GetComponent<RankingSystem>()) {
    ranking->racers.push_back(currentBus);
    ranking->SetStarter();
  }
  if (RacePos) RacePos->SetActive(true);
}

void GameHandler::ActivateChosenBus() {
  // Only an owned bus is driven: a save edited by hand (the bus list is not under the tamper
  // hash) could name one the player never paid for.
  const int index = GarageRules::DrivableBus(*SaveData::Instance, static_cast<int>(Buses.size()));
  if (index < 0 || static_cast<size_t>(index) >= Buses.size() || !Buses[static_cast<size_t>(index)]) return;
  // A level may keep its first bus shown in the scene; only the chosen one stays.
  for (const auto& bus : Buses)
    if (bus && bus != Buses[static_cast<size_t>(index)]) bus->SetActive(false);
  currentBus = Buses[static_cast<size_t>(index)];
  currentBus->SetActive(true);
  currentBusController = currentBus->GetComponent<myController>();
  // The traffic keeps its distance from this bus and fills the roads around it.
  if (auto* traffic = traffic::TrafficSystem::Instance.Get()) traffic->PlayerVehicleChanged(currentBus.Get());
}

void GameHandler::Update() {
  if (countTime) GameTime += time().deltaTime();
  TrackSpeed();
}

void GameHandler::TrackSpeed() {
  if (!startTrackingSpeed || SaveData::Instance->currentMode != "Carrer") return;
  auto* vehicle = vehicle::VehicleController::ActivePlayer(world());
  if (vehicle == nullptr || !(vehicle->speed > static_cast<float>(currentSpeedLimit))) return;
  speedLimitExceded = true;
  if (currentPoliceStop) currentPoliceStop->SetActive(true);
  // Tracking waits for the next speed-limit zone to arm it again.
  startTrackingSpeed = false;
}

}  // namespace game
