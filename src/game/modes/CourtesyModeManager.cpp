#include "game/modes/CourtesyModeManager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/admanager.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/frontend/LoadingScreenManager.h"
#include "game/frontend/MainMenuManager.h"

namespace game {

namespace {

// How many of `count` buttons a counter of the record opens: a hand-edited record may hold any
// number, and a list never opens a button it does not have.
size_t Opened(int counter, size_t count) { return counter <= 0 ? 0 : std::min(static_cast<size_t>(counter), count); }

engine::GameObject* Child(engine::GameObject& parent, int index) {
  engine::Transform& t = parent.transform();
  return index < t.childCount() ? &t.GetChild(index).gameObject() : nullptr;
}

void SetLabel(engine::GameObject* object, const char* text) {
  if (object == nullptr) return;
  if (auto* label = object->GetComponent<engine::Text>()) label->text = text;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void CourtesyModeManager::Start() {
  CheckUnlockLevel();
  ShowModeLocks();
}

void CourtesyModeManager::CheckUnlockLevel() {
  SaveLoadManager::LoadGame();
  const size_t courtesy = Opened(SaveData::Instance->courtesyLevelUnlocked, Levels.size());
  for (size_t j = 0; j < courtesy; ++j) {
    OpenLevelButton(Levels[j]);
    // The school-bus button of the same number becomes pressable too, but keeps its locked look.
    if (j < SchoolBusMode.size() && SchoolBusMode[j]) SchoolBusMode[j]->interactable = true;
  }
  // Whether a mission is open is only decided when it is pressed.
  for (const ButtonRef& mission : MissionModeLevels) ShowMissionLocked(mission);
  SaveLoadManager::LoadGame();
  const size_t schoolBus = Opened(SaveData::Instance->schoolBusModeLevels, SchoolBusMode.size());
  for (size_t j = 0; j < schoolBus; ++j) OpenLevelButton(SchoolBusMode[j]);
}

void CourtesyModeManager::OpenLevelButton(const ButtonRef& button) const {
  if (!button) return;
  engine::GameObject& object = button->gameObject();
  if (engine::GameObject* decoration = Child(object, 0)) {
    decoration->SetActive(true);
    if (engine::GameObject* stars = Child(*decoration, 0))
      if (auto* picture = stars->GetComponent<engine::Image>()) picture->sprite = FillStars;
  }
  button->interactable = true;
  SetLabel(Child(object, 1), "UNLOCKED");
  if (auto* background = object.GetComponent<engine::Image>()) {
    background->sprite = UnlockedImg;
    background->raycastTarget = true;
  }
}

void CourtesyModeManager::ShowMissionLocked(const ButtonRef& button) const {
  if (!button) return;
  engine::GameObject& object = button->gameObject();
  for (int badge : {4, 5})
    if (engine::GameObject* child = Child(object, badge)) child->SetActive(true);
  if (engine::GameObject* status = Child(object, 3)) SetLabel(Child(*status, 0), "LOCKED");
}

// The snow and race modes open together, once the first courtesy level is passed.
void CourtesyModeManager::ShowModeLocks() {
  const bool locked = SaveData::Instance->courtesyLevelUnlocked < 2;
  Show(lo, locked);
  Show(lo2, locked);
  if (snowMode) snowMode->interactable = !locked;
  if (raceMode) raceMode->interactable = !locked;
}

void CourtesyModeManager::SelectLevel(int i) {
  SaveData& record = *SaveData::Instance;
  record.currentLevel = i;
  record.currentMode = "Jungle";
  record.lastMode = "";
  SaveLoadManager::SaveGame();
  LoadGameplayScene();
}

void CourtesyModeManager::SelectSchoolBusLevel(int i) {
  SaveData& record = *SaveData::Instance;
  record.currentLevel = i;
  record.currentMode = "Snow";
  SaveLoadManager::SaveGame();
  LoadGameplayScene();
}

// The save file holds a fixed number of missions; a button beyond them (a list longer than the
// record's) stays locked, and no advert is offered for a mission the record could not keep open.
void CourtesyModeManager::SelectMission(int i) {
  SaveData& record = *SaveData::Instance;
  if (i < 0 || static_cast<size_t>(i) >= record.missionModeLevels.size()) return;
  if (record.missionModeLevels[static_cast<size_t>(i)]) {
    record.currentMission = i;
    record.currentMode = "MissionMode";
    SaveLoadManager::SaveGame();
    if (i == kSchoolRunMission) {
      record.lastMode = "MissionMode";
      SaveLoadManager::SaveGame();
      SelectSchoolBusLevel(0);
    } else {
      LoadGameplayScene();
    }
    return;
  }
  l = i;
  if (!admanager::Instance) return;
  // The player has watched the advert once it is closed; the menu may be gone by then.
  engine::Ref<CourtesyModeManager> self(this);
  admanager::Instance->ShowGenericVideoAd([self] {
    if (self) self->UnlockLevel();
  });
}

// A longer list would make the next load refuse the whole save file, so the list keeps its length.
void CourtesyModeManager::UnlockLevel() {
  std::vector<bool>& missions = SaveData::Instance->missionModeLevels;
  if (l < 0 || static_cast<size_t>(l) >= missions.size()) return;
  missions[static_cast<size_t>(l)] = true;
  SaveLoadManager::SaveGame();
  CheckUnlockLevel();
}

void CourtesyModeManager::StartRaceMode() {
  SaveData::Instance->currentMode = "RaceMode";
  SaveLoadManager::SaveGame();
  engine().prefs().SetInt(kRaceEnvironmentKey, 0);
}

// The lists are drawn over the loading screen, so the one the player chose from steps aside.
void CourtesyModeManager::LoadGameplayScene() {
  auto* menu = gameObject().GetComponent<MainMenuManager>();
  if (menu == nullptr) menu = world().FindObjectOfType<MainMenuManager>(true);
  if (menu == nullptr || !menu->LoadingScreen) return;
  if (auto* loading = menu->LoadingScreen->GetComponent<LoadingScreenManager>()) loading->currentScene = kGameplayScene;
  Show(menu->CoutesyMode, false);
  Show(menu->SchoolBusMode, false);
  Show(menu->MissionMode, false);
  menu->LoadingScreen->SetActive(true);
}

void CourtesyModeManager::Register(engine::Registry& registry) {
  using C = CourtesyModeManager;
  registry.Add<CourtesyModeManager>("CourtesyModeManager")
      .Field("Levels", &C::Levels)
      .Field("SchoolBusMode", &C::SchoolBusMode)
      .Field("MissionModeLevels", &C::MissionModeLevels)
      .Field("LockedImg", &C::LockedImg)
      .Field("UnfillStars", &C::UnfillStars)
      .Field("UnlockedImg", &C::UnlockedImg)
      .Field("FillStars", &C::FillStars)
      .Field("lo", &C::lo)
      .Field("lo2", &C::lo2)
      .Field("snowMode", &C::snowMode)
      .Field("raceMode", &C::raceMode)
      .Op("CheckUnlockLevel", &C::CheckUnlockLevel)
      .Op("SelectLevel", &C::SelectLevel)
      .Op("SelectSchoolBusLevel", &C::SelectSchoolBusLevel)
      .Op("SelectMission", &C::SelectMission)
      .Op("UnlockLevel", &C::UnlockLevel)
      .Op("StartRaceMode", &C::StartRaceMode);
}

}  // namespace game
