#include "game/frontend/RegisterFrontendComponents.h"

#include "engine/core/Registry.h"
#include "game/frontend/BackKey.h"
#include "game/frontend/BackSystem.h"
#include "game/frontend/GraphicsOptimizer.h"
#include "game/frontend/LoadingScreenManager.h"
#include "game/frontend/MainMenuManager.h"
#include "game/frontend/OnEnablePanel.h"

namespace game {

namespace {

void RegisterLoadingScreen(engine::Registry& registry) {
  registry.Add<LoadingScreenManager>("LoadingScreenManager")
      .Field("LoadingBarFiller", &LoadingScreenManager::LoadingBarFiller)
      .Field("Percentage", &LoadingScreenManager::Percentage)
      .Field("currentScene", &LoadingScreenManager::currentScene)
      .Field("loadmanualscene", &LoadingScreenManager::loadmanualscene)
      .Field("waittime", &LoadingScreenManager::waittime)
      .Field("showMediumBanner", &LoadingScreenManager::showMediumBanner)
      .Field("TapButton", &LoadingScreenManager::TapButton)
      .Field("sceneloadCall", &LoadingScreenManager::sceneloadCall)
      .Op("ContinueToLoad", &LoadingScreenManager::ContinueToLoad);
}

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

void RegisterMainMenu(engine::Registry& registry) {
  auto type = registry.Add<MainMenuManager>("MainMenuManager");
  RegisterMenuFields(type);
  RegisterMenuOperations(type);
}

void RegisterBackSystem(engine::Registry& registry) {
  registry.Add<BackSystem>("BackSystem")
      .Field("LastPanels", &BackSystem::LastPanels)
      .Field("ActivePanel", &BackSystem::ActivePanel)
      .Field("BackImg", &BackSystem::BackImg)
      .Field("SettingImg", &BackSystem::SettingImg)
      .Op("Back", &BackSystem::Back);
}

void RegisterGraphicsOptimizer(engine::Registry& registry) {
  using G = GraphicsOptimizer;
  registry.Add<G>("GraphicsOptimizer")
      .Field("lowEndDeviceRAM", &G::lowEndDeviceRAM)
      .Field("midLevelDeviceRAMMin", &G::midLevelDeviceRAMMin)
      .Field("midLevelDeviceRAMMax", &G::midLevelDeviceRAMMax)
      .Field("highEndDeviceRAMMin", &G::highEndDeviceRAMMin)
      .Field("highEndDeviceRAMMax", &G::highEndDeviceRAMMax)
      .Field("lowEndDeviceResolutionScale", &G::lowEndDeviceResolutionScale)
      .Field("midLevelDeviceResolutionScale", &G::midLevelDeviceResolutionScale)
      .Field("highEndDeviceResolutionScale", &G::highEndDeviceResolutionScale)
      .Field("appliedWidth", &G::appliedWidth)
      .Field("appliedHeight", &G::appliedHeight)
      .Op("Apply", &G::Apply);
}

}  // namespace

void RegisterFrontendComponents(engine::Registry& registry) {
  RegisterLoadingScreen(registry);
  RegisterMainMenu(registry);
  RegisterBackSystem(registry);
  BackKey::Register(registry);
  RegisterGraphicsOptimizer(registry);
  registry.Add<OnEnablePanel>("OnEnablePanel").Field("skip", &OnEnablePanel::skip);
}

}  // namespace game
