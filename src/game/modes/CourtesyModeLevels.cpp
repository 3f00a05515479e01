#include "game/modes/CourtesyModeLevels.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "engine/Engine.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "game/bus/myController.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SoundManager.h"
#include "game/level/GameHandler.h"
#include "game/level/LevelStartingScript.h"
#include "game/modes/MiniMapManager.h"

namespace game {

engine::Ref<CourtesyModeLevels> CourtesyModeLevels::Instance;

namespace {

void Show(const engine::Ref<engine::GameObject>& object) {
  if (object) object->SetActive(true);
}

}  // namespace

std::string CourtesyModeLevels::ClockText(float seconds) {
  // Whole seconds, the nearest one: a minute and its seconds are taken from the same rounded
  // count, so the reading never shows 60 seconds ("00:60") nor a negative minute.
  const long total = std::isfinite(seconds) && seconds > 0.0f ? std::lround(seconds) : 0L;
  char text[24];
  std::snprintf(text, sizeof text, "%02ld:%02ld", total / 60, total % 60);
  return text;
}

bool CourtesyModeLevels::SchoolBusMode(const std::string& mode) { return mode == "Snow" || mode == "SchoolBusMode"; }

bool CourtesyModeLevels::PlaysMode(const std::string& mode) { return mode == "Jungle" || SchoolBusMode(mode); }

std::vector<int> CourtesyModeLevels::DrawStops(engine::Random& random, int stops, int count, float& last) {
  std::vector<int> chosen;
  if (stops <= 0) return chosen;
  for (int i = 0; i < count; ++i) {
    int a = random.Range(0, stops);
    if (static_cast<float>(a) == last) a = random.Range(0, stops);
    chosen.push_back(a);
    last = static_cast<float>(a);
  }
  return chosen;
}

void CourtesyModeLevels::Awake() {
  SaveLoadManager::LoadGame();
  const std::string& mode = SaveData::Instance->currentMode;
  playing_ = PlaysMode(mode);
  if (!playing_) return;
  // The school-bus levels ("Snow") are played as the school-bus variant: the school sign on the
  // bus, the children's announcement and the guidance to the school.
  MissionMode = SchoolBusMode(mode);
  currentLevel = SaveData::Instance->currentLevel;
  // The one gameplay scene hosts every mode: these levels are the controller's courtesy levels
  // (no job board after the intro, the doors close by themselves once everyone sits).
  if (auto* handler = gameObject().GetComponent<GameHandler>()) handler->CourtesyMode = true;
}

void CourtesyModeLevels::Start() {
  if (playing_) StartCoroutine(SetUp());
}

engine::Routine CourtesyModeLevels::SetUp() {
  co_await engine::WaitForSeconds(kSetUpDelay);
  StartLevel();
  co_await engine::WaitForSeconds(kClockDelay);
  startTimer = true;
  PlayIntroSound();
}

CourtesyModeLevels::ObjectRef CourtesyModeLevels::LevelObject() const {
  const auto* handler = gameObject().GetComponent<GameHandler>();
  if (handler == nullptr) return {};
  const auto& levels = MissionMode ? handler->SnowLevels : handler->JungleLevels;
  if (currentLevel < 0 || static_cast<size_t>(currentLevel) >= levels.size()) return {};
  return levels[static_cast<size_t>(currentLevel)];
}

void CourtesyModeLevels::StartLevel() {
  auto* handler = gameObject().GetComponent<GameHandler>();
  if (MissionMode && handler != nullptr && handler->currentBusController)
    Show(handler->currentBusController->SchoolBusText);
  // A record naming a level the table does not have plays nothing rather than a made-up level.
  if (currentLevel < 0 || static_cast<size_t>(currentLevel) >= courtesyLevels.size()) {
    engine().log().Warning("courtesy level " + std::to_string(currentLevel) + " is not in the level table");
    return;
  }
  const CourtesyLevel& level = courtesyLevels[static_cast<size_t>(currentLevel)];
  SaveData::Instance->routeReward = level.levelReward;
  SaveLoadManager::SaveGame();
  PlaceBus(LevelObject());
  totalbusStopObtained_ = 0;
  totaltarget_ = level.totalPassengerToPickUp;
  time = static_cast<float>(level.totalTime);
  SwitchOnStops(level.busStopCount);
  if (!Instance) Instance = this;
  if (introTitle)
    introTitle->text = std::string(MissionMode ? "SCHOOL RUN " : "COURTESY LEVEL ") + std::to_string(currentLevel + 1);
  setUp_ = true;
  // The clock and the counter stand on a plate of their own, hidden in the other modes.
  for (engine::Text* label : {timeTxt.Get(), passengerCount.Get()})
    if (label != nullptr)
      if (engine::Transform* plate = label->transform().parent(); plate != nullptr && plate->parent() != nullptr)
        plate->gameObject().SetActive(true);
  ShowCounter();
  if (timeTxt) timeTxt->text = ClockText(time);
}

void CourtesyModeLevels::PlaceBus(const ObjectRef& level) {
  auto* handler = gameObject().GetComponent<GameHandler>();
  if (handler == nullptr || !handler->currentBus) return;
  ObjectRef start = startPoint;
  if (level)
    if (auto* settings = level->GetComponent<LevelStartingScript>(); settings != nullptr && settings->LevelStartPoint)
      start = settings->LevelStartPoint;
  if (!start) return;
  engine::Transform& bus = handler->currentBus->transform();
  bus.SetPosition(start->transform().position());
  bus.SetRotation(start->transform().rotation());
}

void CourtesyModeLevels::SwitchOnStops(int count) {
  auto* guidance = gameObject().GetComponent<MiniMapManager>();
  auto* handler = gameObject().GetComponent<GameHandler>();
  if (guidance != nullptr) {
    guidance->destinations.clear();
    guidance->busstation = finalDestination;
    guidance->schoolDestination = missionModeFinalDestination;
    if (handler != nullptr) guidance->player = handler->currentBus;
  }
  // A level object with stops of its own (its child "Stops") draws from those.
  if (ObjectRef level = LevelObject())
    if (engine::Transform* own = level->transform().Find("Stops"); own != nullptr && own->childCount() > 0) {
      BusStops.clear();
      for (engine::Transform* stop : own->children()) BusStops.emplace_back(&stop->gameObject());
    }
  std::set<int> distinct;
  for (int a : DrawStops(engine().random(), static_cast<int>(BusStops.size()), count, last)) {
    const ObjectRef& stop = BusStops[static_cast<size_t>(a)];
    if (!stop) continue;
    stop->SetActive(true);
    distinct.insert(a);
    if (guidance != nullptr) guidance->destinations.push_back(stop);
  }
  // A stop drawn twice is one stop: its zone counts once, so the level asks no more stops than
  // the bus can reach, or it could never be finished.
  if (totaltarget_ > static_cast<int>(distinct.size())) totaltarget_ = static_cast<int>(distinct.size());
}

void CourtesyModeLevels::ShowCounter() {
  if (!passengerCount) return;
  passengerCount->text = std::to_string(totalbusStopObtained_ * kPassengersPerStop) + "/" +
                         std::to_string(totaltarget_ * kPassengersPerStop);
}

void CourtesyModeLevels::Update() {
  if (!startTimer) return;
  ShowCounter();
  time -= engine::Component::time().deltaTime();
  if (timeTxt) timeTxt->text = ClockText(time);
  if (time > 0.0f) return;
  startTimer = false;
  if (auto* handler = gameObject().GetComponent<GameHandler>()) handler->LevelFailed();
}

void CourtesyModeLevels::PlayIntroSound() {
  if (!SoundManager::Instance) return;
  SoundManager::Instance->PlayandGenerateSound(MissionMode ? SoundType::CourtesyAnnoucment : SoundType::CityToSchool);
}

void CourtesyModeLevels::Add() {
  ++totalbusStopObtained_;
  ShowCounter();
}

void CourtesyModeLevels::ShowFinalDestination() {
  // The guidance asks from the first step of any level; only a level set up here has one.
  if (!setUp_) return;
  Show(MissionMode ? missionModeFinalDestination : finalDestination);
}

void CourtesyModeLevels::Register(engine::Registry& registry) {
  using C = CourtesyModeLevels;
  registry.Add<C>("CourtesyModeLevels")
      .Field("courtesyLevels", &C::courtesyLevels)
      .Field("startPoint", &C::startPoint)
      .Field("finalDestination", &C::finalDestination)
      .Field("missionModeFinalDestination", &C::missionModeFinalDestination)
      .Field("Passengers", &C::Passengers)
      .Field("currentLevel", &C::currentLevel)
      .Field("totaltarget", &C::totaltarget_)
      .Field("totalbusStopObtained", &C::totalbusStopObtained_)
      .Field("time", &C::time)
      .Field("startTimer", &C::startTimer)
      .Field("timeTxt", &C::timeTxt)
      .Field("passengerCount", &C::passengerCount)
      .Field("BusStops", &C::BusStops)
      .Field("MissionMode", &C::MissionMode)
      .Field("introTitle", &C::introTitle)
      .Field("setUp", &C::setUp_)
      .Op("PlayIntroSound", &C::PlayIntroSound)
      .Op("Add", &C::Add);
}

}  // namespace game
