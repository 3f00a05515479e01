/*
 * Runs the hand-over from the intro banner to the level's panels. OnEnable starts the HandOver
 * coroutine, which waits, loads the saved record, hides this object and then picks the panels by
 * the level controller's mode. Skip only loads the record and shows the mission panel if it
 * applies. Both call LoadGame before they read SaveData::Instance.
 */
#include "game/level/DeactiveItself.h"

#include "engine/core/Registry.h"
#include "game/core/LevelLink.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SoundManager.h"
#include "game/level/GameHandler.h"
#include "game/level/GameplayCarrerMode.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object) {
  if (object) object->SetActive(true);
}

void Announce(SoundType sound) {
  if (SoundManager::Instance) SoundManager::Instance->PlayandGenerateSound(sound);
}

// The announcement of the career route by the record's mission slot; other slots have none.
void AnnounceCareerRoute(int mission) {
  switch (mission) {
    case 0: Announce(SoundType::HotelToAirport); break;
    case 1: Announce(SoundType::BusStationToWaterFall); break;
    case 2: Announce(SoundType::AirportToHotel); break;
    case 3: Announce(SoundType::WaterfallToCity); break;
    default: break;
  }
}

// Reads the record as it stands, so callers load it first.
bool LastLevelWasMission() { return SaveData::Instance->lastMode == "MissionMode"; }

}  // namespace

void DeactiveItself::OnEnable() { StartCoroutine(HandOver()); }

void DeactiveItself::Skip() {
  SaveLoadManager::LoadGame();
  if (LastLevelWasMission()) Show(missionModePanel);
}

engine::Routine DeactiveItself::HandOver() {
  co_await engine::WaitForSeconds(time);
  // Loaded after the wait, so the choices below use the record as saved at that moment.
  SaveLoadManager::LoadGame();
  if (LastLevelWasMission()) {
    Show(missionModePanel);
    Announce(SoundType::CityToSchool);
  }
  // Hiding the banner stops this routine once it next waits; the hand-over below still runs.
  gameObject().SetActive(false);

  // Nothing from here on may wait: the object is already hidden, and a co_await would keep the
  // panels below from opening.
  GameHandler* handler = LevelLink::Find<GameHandler>(world());
  if (handler == nullptr) co_return;
  // A controller without this component is treated as not being in mission mode.
  const auto* career = handler->gameObject().GetComponent<GameplayCarrerMode>();
  if (handler->CourtesyMode || (career != nullptr && career->MissionMode)) {
    Show(handler->WheelInput);
    co_return;
  }
  Show(handler->RoutePanel);
  AnnounceCareerRoute(SaveData::Instance->currentMission);
  Show(handler->MissionPanel);
}

void DeactiveItself::Register(engine::Registry& registry) {
  registry.Add<DeactiveItself>("DeactiveItself")
      .Field("time", &DeactiveItself::time)
      .Field("missionModePanel", &DeactiveItself::missionModePanel)
      .Op("Skip", &DeactiveItself::Skip);
}

}  // namespace game
