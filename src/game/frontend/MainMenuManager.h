#pragma once
// The main menu's hub: owns its panels (privacy notice, main panel, mode selection, the level
// lists, the career map, garage, settings, store, exit), keeps the coin label up to date, grants
// the first-start bonus, switches control type, sound and music, opens outside links and starts
// the gameplay scenes through the loading screen.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Registry;
}

namespace game {

class MainMenuManager : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using TextRef = engine::Ref<engine::Text>;
  using ImageRef = engine::Ref<engine::Image>;

  // Settings keys: the sound and music switches and the master volume they share, kept between runs.
  static constexpr const char* kSoundKey = "SoundOn";
  static constexpr const char* kMusicKey = "MusicOn";
  static constexpr const char* kMasterVolumeKey = "MasterVolume";

  // The coin label the static coin operations write; taken from `uc` when the menu starts.
  static TextRef userCoin;

  // Outside links (editor values). Empty means the link opens nothing.
  std::string PrivacyUrl;
  std::string BundleId;
  std::string StoreLink;
  // The store's app-details page (editor value); RateUs appends BundleId. Empty opens nothing.
  std::string AppDetailsAddress;
  bool Android = false;  // enables the rating link
  bool Iphone = false;

  // Panels.
  ObjectRef MainMenuPanel, SettingsPanel, ExitPanel, StorePanel, ModeSelectionPanel, GaragePanel;
  ObjectRef LoadingScreen;  // the loading overlay (LoadingScreenManager)
  ObjectRef NotEnoughCoinPanel;
  ObjectRef CarrerMode, CoutesyMode, MissionMode, SchoolBusMode;  // career map and the level lists
  ObjectRef GDPRPanel;                                            // privacy notice

  bool pressed = false;  // set by the Play buttons
  bool sound = true;
  bool music = true;

  ObjectRef SoundToggle, MusicToggle, soundStatus;  // kept for the scene; not written
  TextRef uc;                                       // the menu's coin label
  TextRef musicStatus;                              // "ON" / "OFF"
  std::string currentControl;                       // last control type chosen in settings
  // The control selector's position (0 buttons, 1 steering wheel, 2 tilt); starts at the editor value.
  int currentControlNo = 0;
  ImageRef controlsImg;  // control pictures; not written
  ObjectRef Steering, Buttons, Gyro;
  int currentQuality = 0;  // quality selector position 0..2: the device's quality level
  TextRef Quality;         // "LOW", "MEDIUM" or "HIGH"
  engine::Ref<engine::Button> GarageBtn;
  TextRef JungleModeLevel, SnowModeLevels;  // progress of the courtesy and school-bus lists
  ObjectRef SoundOnTick, SoundOffTick, MusicOnTick, MusicOffTick;
  std::vector<engine::Ref<engine::Button>> ControlBtns;  // child 1 of each is its selection tick

  void Start() override;

  void PlayGame();
  void PlayGameGarage();
  void OpenCarrerMode();
  // Mode selection -> the career station map (pushed), where the player picks the departure.
  void OpenCareerMap();
  void OpenCourtesyMode();
  void OpenMissionMode();
  void OpenSchoolBusMode();
  void OpenSettings();
  void CloseSettings();
  void OpenGarage();
  void OpenStore();
  void CloseStore();
  void ExitGame();
  void Exit();
  void RateUs();
  void MoreGames();
  void OpenPrivacyLink();
  void AcceptPrivacy();
  void SoundON();
  void SoundOff();
  void Music();
  // `type` is "Quality" or "Control".
  void Pre(const std::string& type);
  void Next(const std::string& type);
  // Steps the rendering quality by `i` positions, wrapping around: the label, the device's quality
  // level the renderer draws at, and the settings kept for the next start.
  void ChangeQuality(int i);
  void CheckControls(int i);
  // Applies "ButtonControl", "SteeringControl" or "Gyro" to the bus input and stores `type`.
  void ChangeControl(const std::string& type);
  // Coin balance changes; they save, reload and refresh userCoin. No balance check.
  static void AddCurrency(int i);
  static void DetuctCurrencey(int i);
  // The same two as operations of a menu object, for buttons and scripts.
  void AddCoins(int i) { AddCurrency(i); }
  void DeductCoins(int i) { DetuctCurrencey(i); }
  void BannerCalls();
  void ButtonPressed();

  static void Register(engine::Registry& registry);

 private:
  void ShowPushed(const ObjectRef& from, const ObjectRef& to);
  void OpenLevelList(const ObjectRef& list, const std::string& mode);
  void OpenAddress(const std::string& address);
  // Puts the quality selector on `level` (clamped to 0..2) without changing the setting.
  void ShowQuality(int level);
  // The settings panel as the kept settings left it: sound and music switches, control ticks.
  void ShowKeptSettings();
  void ShowControlTicks();
  void KeepSound();
  static void SetCoinLabel();
  static void SetShown(const ObjectRef& panel, bool shown);
  static void SaveProgress();
};

}  // namespace game
