// The menu's start, its panel flow and the coin balance. Settings, sound and links live in
// MainMenuManagerSettings.cpp.
#include "game/frontend/MainMenuManager.h"

#include <string>

#include "game/ads/admanager.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SoundManager.h"
#include "game/frontend/BackSystem.h"
#include "game/frontend/LoadingScreenManager.h"

namespace game {

MainMenuManager::TextRef MainMenuManager::userCoin;

namespace {

constexpr int kFirstStartBonus = 30000;     // coins, granted at every menu start until the notice is accepted
constexpr float kBannerRepeatDelay = 3.0f;  // seconds

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

void MainMenuManager::Start() {
  SaveLoadManager::LoadGame();
  SaveData& record = *SaveData::Instance;
  if (GarageBtn) GarageBtn->interactable = record.courtesyLevelUnlocked > 1;
  SetText(JungleModeLevel, std::to_string(record.courtesyLevelUnlocked) + "/9");
  SetText(SnowModeLevels, std::to_string(record.schoolBusModeLevels) + "/9");
  userCoin = uc;
  if (record.PrivacyPolicy) {
    SetShown(MainMenuPanel, true);
    SetShown(GDPRPanel, false);
  } else {
    SetShown(GDPRPanel, true);
    AddCurrency(kFirstStartBonus);
    ChangeControl("SteeringControl");
  }
  SetCoinLabel();
  if (SoundManager::Instance) SoundManager::Instance->PlayMusicLoop(SoundType::MenuMusic);
  BannerCalls();
  // The advert service may not be ready at once; asking again a little later settles the banners.
  Invoke([this] { BannerCalls(); }, kBannerRepeatDelay);
}

void MainMenuManager::PlayGame() {
  SaveLoadManager::LoadGame();
  const int playedBefore = SaveData::Instance->playedCount;
  ShowPushed(MainMenuPanel, ModeSelectionPanel);
  ButtonPressed();
  pressed = true;
  if (playedBefore == 0) {
    SaveData::Instance->playedCount += 1;
    SaveProgress();
    ChangeControl("SteeringControl");
  }
}

void MainMenuManager::PlayGameGarage() {
  ShowPushed(GaragePanel, ModeSelectionPanel);
  pressed = true;
  ButtonPressed();
}

// This entry starts the career at the first station (the career map picks one of its own). The
// back stack records the map over the mode selection, as if the map had been opened.
void MainMenuManager::OpenCarrerMode() {
  SetShown(ModeSelectionPanel, false);
  SaveData::Instance->sat1 = 0;
  if (LoadingScreen)
    if (auto* loading = LoadingScreen->GetComponent<LoadingScreenManager>()) loading->currentScene = "CarrerMode";
  SaveData::Instance->currentMode = "Carrer";
  SaveProgress();
  SetShown(LoadingScreen, true);
  if (BackSystem::Instance) BackSystem::Instance->Push(ModeSelectionPanel, CarrerMode);
  ButtonPressed();
}

void MainMenuManager::OpenCareerMap() {
  ShowPushed(ModeSelectionPanel, CarrerMode);
  ButtonPressed();
}

void MainMenuManager::OpenCourtesyMode() { OpenLevelList(CoutesyMode, "Courtesy"); }
void MainMenuManager::OpenMissionMode() { OpenLevelList(MissionMode, "MissionMode"); }
void MainMenuManager::OpenSchoolBusMode() { OpenLevelList(SchoolBusMode, "SchoolBusMode"); }

void MainMenuManager::OpenSettings() {
  ShowPushed(MainMenuPanel, SettingsPanel);
  ButtonPressed();
}

// Only hides: whether the main panel comes back is the close button's wiring (Back does that).
void MainMenuManager::CloseSettings() {
  SetShown(SettingsPanel, false);
  ButtonPressed();
}

void MainMenuManager::OpenGarage() {
  ShowPushed(MainMenuPanel, GaragePanel);
  ButtonPressed();
}

void MainMenuManager::OpenStore() {
  ShowPushed(MainMenuPanel, StorePanel);
  ButtonPressed();
}

// Goes straight back to the main panel; the store's entry stays on the back stack.
void MainMenuManager::CloseStore() {
  SetShown(StorePanel, false);
  SetShown(MainMenuPanel, true);
  ButtonPressed();
}

void MainMenuManager::ExitGame() {
  SetShown(ExitPanel, true);
  ButtonPressed();
}

void MainMenuManager::AcceptPrivacy() {
  SaveData::Instance->PrivacyPolicy = true;
  SaveProgress();
  SetShown(GDPRPanel, false);
  ButtonPressed();
}

void MainMenuManager::AddCurrency(int i) {
  if (!SaveData::Instance) return;
  SaveData::Instance->UserCoins += i;
  // Read back what was written, so the label shows the balance the file holds.
  SaveLoadManager::SaveGame();
  SaveLoadManager::LoadGame();
  SetCoinLabel();
}

void MainMenuManager::DetuctCurrencey(int i) { AddCurrency(-i); }

void MainMenuManager::BannerCalls() {
  if (!admanager::Instance) return;
  admanager::Instance->showBannerTop();
  admanager::Instance->hideBoxBanner();
}

void MainMenuManager::ButtonPressed() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::ButtonPressed);
}

void MainMenuManager::ShowPushed(const ObjectRef& from, const ObjectRef& to) {
  SetShown(from, false);
  SetShown(to, true);
  if (BackSystem::Instance) BackSystem::Instance->Push(from, to);
}

void MainMenuManager::OpenLevelList(const ObjectRef& list, const std::string& mode) {
  ShowPushed(ModeSelectionPanel, list);
  SaveData::Instance->currentMode = mode;
  SaveProgress();
  ButtonPressed();
}

void MainMenuManager::SaveProgress() { SaveLoadManager::SaveGame(); }

void MainMenuManager::SetCoinLabel() {
  if (userCoin && SaveData::Instance) userCoin->text = std::to_string(SaveData::Instance->UserCoins);
}

void MainMenuManager::SetShown(const ObjectRef& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace game
