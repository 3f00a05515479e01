// The menu's start, its panel flow and the coin balance. Settings, sound and links live in
// MainMenuManagerSettings.cpp.
#include "game/frontend/MainMenuManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/platform/Device.h"
#include "game/ads/admanager.h"
#include "game/core/Coins.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SoundManager.h"
#include "game/frontend/BackSystem.h"
#include "game/frontend/LoadingScreenManager.h"

namespace game {

// SetCoinLabel writes through this shared label. It is null until Start copies uc into it, so a
// balance change before that alters the record but no text.
MainMenuManager::TextRef MainMenuManager::userCoin;

namespace {

constexpr int kFirstStartBonus = 30000;     // coins, granted at every menu start until the notice is accepted
constexpr float kBannerRepeatDelay = 3.0f;  // seconds

// A label the scene leaves unset is skipped, so callers need no check of their own.
void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// Reads back what was written, so the coin label shows the balance the file holds.
void SaveAndReadBack() {
  // The save has to come first: loading before it would bring back the old balance and lose the
  // change just made in memory.
  SaveLoadManager::SaveGame();
  SaveLoadManager::LoadGame();
}

}  // namespace

// The record is loaded before anything reads it, and the coin label is bound before the
// first-start branch, because AddCurrency already writes to that label.
void MainMenuManager::Start() {
  SaveLoadManager::LoadGame();
  SaveData& record = *SaveData::Instance;
  // The garage opens once the unlocked level reaches 2. At level 1 the button is disabled and the
  // label below reads "1/9".
  if (GarageBtn) GarageBtn->interactable = record.courtesyLevelUnlocked > 1;
  SetText(JungleModeLevel, std::to_string(record.courtesyLevelUnlocked) + "/9");
  SetText(SnowModeLevels, std::to_string(record.schoolBusModeLevels) + "/9");
  userCoin = uc;
  // Exactly one branch runs. Until the notice is accepted, the main panel keeps the state the
  // scene gave it, since only the accepted branch shows it.
  if (record.PrivacyPolicy) {
    SetShown(MainMenuPanel, true);
    SetShown(GDPRPanel, false);
  } else {
    SetShown(GDPRPanel, true);
    // Saves and reloads the record, so nothing after this point goes through the reference taken
    // above.
    AddCurrency(kFirstStartBonus);
    ChangeControl("SteeringControl");
  }
  // Needed for the accepted branch, where no AddCurrency call has filled in the label yet.
  SetCoinLabel();
  // The selector opens on the level the game runs at (the one kept from the last run, or the
  // device's), not on the scene's first label.
  ShowQuality(engine().device().qualityLevel);
  ShowKeptSettings();
  if (SoundManager::Instance) SoundManager::Instance->PlayMusicLoop(SoundType::MenuMusic);
  BannerCalls();
  // The advert service may not be ready at once; asking again a little later settles the banners.
  Invoke([this] { BannerCalls(); }, kBannerRepeatDelay);
}

// Reads the record again first, so the first-play test rests on the count in the file. The first
// press raises it from 0 to 1 and selects the steering control; later presses find 1 or more and
// leave both alone, so the player's own choice of control survives.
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

// Records the garage, not the main panel, as the panel underneath. Coming from main through the
// garage, the stack holds main/garage and then garage/mode selection, so one Back returns to the
// garage and a second to the main panel.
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
  // The loading screen copies currentScene when it is switched on, so the name must be written
  // before the screen is shown further down; written later, it would miss that activation.
  if (LoadingScreen)
    if (auto* loading = LoadingScreen->GetComponent<LoadingScreenManager>()) loading->currentScene = "CarrerMode";
  SaveData::Instance->currentMode = "Carrer";
  // Station 0 and the mode are on file before the loading screen can start the level's load.
  SaveProgress();
  SetShown(LoadingScreen, true);
  if (BackSystem::Instance) BackSystem::Instance->Push(ModeSelectionPanel, CarrerMode);
  ButtonPressed();
}

// Only opens the map: the mode is stored and the load started later, by
// CarrerModeManager::StartGame. That class also sees the panel appear and reloads the record.
void MainMenuManager::OpenCareerMap() {
  ShowPushed(ModeSelectionPanel, CarrerMode);
  ButtonPressed();
}

// The three level lists differ only in their panel and mode string. The string is stored in the
// progress record, so changing one would leave earlier records with the old value.
void MainMenuManager::OpenCourtesyMode() { OpenLevelList(CoutesyMode, "Courtesy"); }
void MainMenuManager::OpenMissionMode() { OpenLevelList(MissionMode, "MissionMode"); }
void MainMenuManager::OpenSchoolBusMode() { OpenLevelList(SchoolBusMode, "SchoolBusMode"); }

void MainMenuManager::OpenSettings() {
  ShowPushed(MainMenuPanel, SettingsPanel);
  ButtonPressed();
}

// Only hides: whether the main panel comes back is the close button's wiring (Back does that).
void MainMenuManager::CloseSettings() {
  // The entry that OpenSettings pushed stays on the back stack, as nothing is taken off here.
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

// Lays the exit panel over whatever is showing. Nothing is hidden and nothing goes on the back
// stack, so Back does not know of this panel.
void MainMenuManager::ExitGame() {
  SetShown(ExitPanel, true);
  ButtonPressed();
}

// Saved at once, so the next menu start takes the accepted branch: no notice, no bonus and no
// reset of the steering choice.
void MainMenuManager::AcceptPrivacy() {
  SaveData::Instance->PrivacyPolicy = true;
  SaveProgress();
  SetShown(GDPRPanel, false);
  ButtonPressed();
}

// Without a record neither the balance nor the label changes. Otherwise the label is written last,
// after the save and reload, so it shows the stored balance.
void MainMenuManager::AddCurrency(int i) {
  if (!SaveData::Instance) return;
  SaveData::Instance->UserCoins = Coins::Add(SaveData::Instance->UserCoins, i);
  SaveAndReadBack();
  SetCoinLabel();
}

// Does not test whether the balance covers the amount; the result in that case is up to
// Coins::Subtract.
void MainMenuManager::DetuctCurrencey(int i) {
  if (!SaveData::Instance) return;
  // Not AddCurrency(-i): the smallest int has no negative.
  SaveData::Instance->UserCoins = Coins::Subtract(SaveData::Instance->UserCoins, i);
  SaveAndReadBack();
  SetCoinLabel();
}

// Shows the top banner and takes down the box banner, which a loading screen may have put up.
// Start calls this twice, so it has to bear repeating.
void MainMenuManager::BannerCalls() {
  if (!admanager::Instance) return;
  admanager::Instance->showBannerTop();
  admanager::Instance->hideBoxBanner();
}

void MainMenuManager::ButtonPressed() {
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::ButtonPressed);
}

// The argument order matters: the first panel is the one Back will show again, the second the one
// it will hide. Without a BackSystem the panels still switch, but the step is not recorded.
void MainMenuManager::ShowPushed(const ObjectRef& from, const ObjectRef& to) {
  SetShown(from, false);
  SetShown(to, true);
  if (BackSystem::Instance) BackSystem::Instance->Push(from, to);
}

// The mode is saved as soon as the list opens, before a level is chosen, so going back from the
// list leaves that mode in the record.
void MainMenuManager::OpenLevelList(const ObjectRef& list, const std::string& mode) {
  ShowPushed(ModeSelectionPanel, list);
  SaveData::Instance->currentMode = mode;
  SaveProgress();
  ButtonPressed();
}

// Saves without the reload that the coin changes use, so the coin label is not refreshed.
void MainMenuManager::SaveProgress() { SaveLoadManager::SaveGame(); }

void MainMenuManager::SetCoinLabel() {
  if (userCoin && SaveData::Instance) userCoin->text = std::to_string(SaveData::Instance->UserCoins);
}

// A panel the scene leaves unset is passed over, which lets the panel flow run with parts of the
// menu absent.
void MainMenuManager::SetShown(const ObjectRef& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

namespace {

// The static userCoin is not registered; the scene's label comes in through uc.
void RegisterMenuFields(engine::TypeBuilder<MainMenuManager>& type) {
  using M = MainMenuManager;
  type.Field("PrivacyUrl", &M::PrivacyUrl)
      .Field("BundleId", &M::BundleId)
      .Field("StoreLink", &M::StoreLink)
      .Field("AppDetailsAddress", &M::AppDetailsAddress)
      .Field("Android", &M::Android)
      .Field("Iphone", &M::Iphone)
      .Field("MainMenuPanel", &M::MainMenuPanel)
      .Field("SettingsPanel", &M::SettingsPanel)
      .Field("ExitPanel", &M::ExitPanel)
      .Field("StorePanel", &M::StorePanel)
      .Field("ModeSelectionPanel", &M::ModeSelectionPanel)
      .Field("GaragePanel", &M::GaragePanel)
      .Field("LoadingScreen", &M::LoadingScreen)
      .Field("NotEnoughCoinPanel", &M::NotEnoughCoinPanel)
      .Field("CarrerMode", &M::CarrerMode)
      .Field("CoutesyMode", &M::CoutesyMode)
      .Field("MissionMode", &M::MissionMode)
      .Field("SchoolBusMode", &M::SchoolBusMode)
      .Field("GDPRPanel", &M::GDPRPanel)
      .Field("pressed", &M::pressed)
      .Field("sound", &M::sound)
      .Field("music", &M::music)
      .Field("SoundToggle", &M::SoundToggle)
      .Field("MusicToggle", &M::MusicToggle)
      .Field("soundStatus", &M::soundStatus)
      .Field("uc", &M::uc)
      .Field("musicStatus", &M::musicStatus)
      .Field("currentControl", &M::currentControl)
      .Field("currentControlNo", &M::currentControlNo)
      .Field("controlsImg", &M::controlsImg)
      .Field("Steering", &M::Steering)
      .Field("Buttons", &M::Buttons)
      .Field("Gyro", &M::Gyro)
      .Field("currentQuality", &M::currentQuality)
      .Field("Quality", &M::Quality)
      .Field("GarageBtn", &M::GarageBtn)
      .Field("JungleModeLevel", &M::JungleModeLevel)
      .Field("SnowModeLevels", &M::SnowModeLevels)
      .Field("SoundOnTick", &M::SoundOnTick)
      .Field("SoundOffTick", &M::SoundOffTick)
      .Field("MusicOnTick", &M::MusicOnTick)
      .Field("MusicOffTick", &M::MusicOffTick)
      .Field("ControlBtns", &M::ControlBtns);
}

// Wired clicks carry an operation's name as text, as the loading screen's test for
// "ContinueToLoad" shows, so these strings must keep matching the wiring. "AddCurrency" and
// "DetuctCurrencey" lead to AddCoins and DeductCoins, not to the methods that bear those names.
void RegisterMenuOperations(engine::TypeBuilder<MainMenuManager>& type) {
  using M = MainMenuManager;
  type.Op("PlayGame", &M::PlayGame)
      .Op("PlayGameGarage", &M::PlayGameGarage)
      .Op("OpenCarrerMode", &M::OpenCarrerMode)
      .Op("OpenCareerMap", &M::OpenCareerMap)
      .Op("OpenCourtesyMode", &M::OpenCourtesyMode)
      .Op("OpenMissionMode", &M::OpenMissionMode)
      .Op("OpenSchoolBusMode", &M::OpenSchoolBusMode)
      .Op("OpenSettings", &M::OpenSettings)
      .Op("CloseSettings", &M::CloseSettings)
      .Op("OpenGarage", &M::OpenGarage)
      .Op("OpenStore", &M::OpenStore)
      .Op("CloseStore", &M::CloseStore)
      .Op("ExitGame", &M::ExitGame)
      .Op("Exit", &M::Exit)
      .Op("RateUs", &M::RateUs)
      .Op("MoreGames", &M::MoreGames)
      .Op("OpenPrivacyLink", &M::OpenPrivacyLink)
      .Op("AcceptPrivacy", &M::AcceptPrivacy)
      .Op("SoundON", &M::SoundON)
      .Op("SoundOff", &M::SoundOff)
      .Op("Music", &M::Music)
      .Op("Pre", &M::Pre)
      .Op("Next", &M::Next)
      .Op("ChangeQuality", &M::ChangeQuality)
      .Op("CheckControls", &M::CheckControls)
      .Op("ChangeControl", &M::ChangeControl)
      .Op("AddCurrency", &M::AddCoins)
      .Op("DetuctCurrencey", &M::DeductCoins)
      .Op("BannerCalls", &M::BannerCalls)
      .Op("ButtonPressed", &M::ButtonPressed);
}

}  // namespace

// Both helpers extend the same builder, so fields and operations end up under one type name.
void MainMenuManager::Register(engine::Registry& registry) {
  auto type = registry.Add<MainMenuManager>("MainMenuManager");
  RegisterMenuFields(type);
  RegisterMenuOperations(type);
}

}  // namespace game
