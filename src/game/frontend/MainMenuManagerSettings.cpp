// The menu's settings: sound and music, the rendering quality, the control type selector, outside
// links and quitting.
#include <algorithm>
#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Device.h"
#include "engine/platform/KeyValueStore.h"
#include "game/core/SaveData.h"
#include "game/frontend/MainMenuManager.h"
#include "packages/vehicle/VehicleSettings.h"

namespace game {

namespace {

constexpr std::array<const char*, 3> kQualityNames = {"LOW", "MEDIUM", "HIGH"};
// The selector's order; a control button's index in ControlBtns is its type's place here.
constexpr std::array<const char*, 3> kControlTypes = {"ButtonControl", "SteeringControl", "Gyro"};
constexpr int kControlTypeCount = static_cast<int>(kControlTypes.size());

int Wrap(int value, int count) { return ((value % count) + count) % count; }

// A store identifier is a dotted name; anything else would change the address it is put into.
bool IsPlainIdentifier(const std::string& id) {
  if (id.empty()) return false;
  for (char ch : id) {
    const bool ok =
        (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '.' || ch == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

// Sound and music share the one master volume: whichever was pressed last wins. Both switches
// and the volume are kept for the next run.
void MainMenuManager::SoundON() {
  sound = true;
  engine().audio().SetMasterVolume(1.0f);
  SetShown(SoundOnTick, true);
  SetShown(SoundOffTick, false);
  KeepSound();
  ButtonPressed();
}

void MainMenuManager::SoundOff() {
  SetShown(SoundOffTick, true);
  SetShown(SoundOnTick, false);
  sound = false;
  engine().audio().SetMasterVolume(0.0f);
  KeepSound();
}

void MainMenuManager::Music() {
  music = !music;
  if (musicStatus) musicStatus->text = music ? "ON" : "OFF";
  engine().audio().SetMasterVolume(music ? 1.0f : 0.0f);
  KeepSound();
  ButtonPressed();
}

void MainMenuManager::KeepSound() {
  engine::KeyValueStore& prefs = engine().prefs();
  prefs.SetInt(kSoundKey, sound ? 1 : 0);
  prefs.SetInt(kMusicKey, music ? 1 : 0);
  prefs.SetInt(kMasterVolumeKey, engine().audio().masterVolume() > 0.0f ? 1 : 0);
}

void MainMenuManager::ShowKeptSettings() {
  const engine::KeyValueStore& prefs = engine().prefs();
  sound = prefs.GetInt(kSoundKey, 1) != 0;
  music = prefs.GetInt(kMusicKey, 1) != 0;
  SetShown(SoundOnTick, sound);
  SetShown(SoundOffTick, !sound);
  if (musicStatus) musicStatus->text = music ? "ON" : "OFF";
  // The selector opens on the stored type; an unknown one leaves the editor's position.
  const std::string& stored = SaveData::Instance->CurrentControlType;
  for (int k = 0; k < kControlTypeCount; ++k)
    if (stored == kControlTypes[static_cast<size_t>(k)]) currentControlNo = k;
  currentControl = kControlTypes[static_cast<size_t>(Wrap(currentControlNo, kControlTypeCount))];
  ShowControlTicks();
}

void MainMenuManager::ShowControlTicks() {
  for (size_t k = 0; k < ControlBtns.size(); ++k) {
    if (!ControlBtns[k]) continue;
    engine::Transform& button = ControlBtns[k]->transform();
    if (button.childCount() < 2) continue;
    button.GetChild(1).gameObject().SetActive(static_cast<int>(k) == currentControlNo);
  }
}

void MainMenuManager::Pre(const std::string& type) {
  if (type == "Quality") ChangeQuality(-1);
  if (type == "Control") CheckControls(currentControlNo - 1);
  ButtonPressed();
}

void MainMenuManager::Next(const std::string& type) {
  if (type == "Quality") ChangeQuality(1);
  if (type == "Control") CheckControls(currentControlNo + 1);
  ButtonPressed();
}

// The renderer reads the device's level from the next frame on; the engine restores the kept one
// at the next start.
void MainMenuManager::ChangeQuality(int i) {
  int q = currentQuality + i;
  if (q < 0) q = 2;
  if (q > 2) q = 0;
  ShowQuality(q);
  engine().device().SetQualityLevel(q, engine().prefs());
}

void MainMenuManager::ShowQuality(int level) {
  currentQuality = std::clamp(level, 0, 2);
  if (Quality) Quality->text = kQualityNames[static_cast<size_t>(currentQuality)];
}

// The control selector. `i` is the position of a control button (0 buttons, 1 steering wheel,
// 2 tilt); a position past either end wraps round, so Pre and Next step from the current one.
// currentControlNo holds the selector's position: the editor value is where it starts.
void MainMenuManager::CheckControls(int i) {
  currentControlNo = Wrap(i, kControlTypeCount);
  currentControl = kControlTypes[static_cast<size_t>(currentControlNo)];
  ChangeControl(currentControl);
  ShowControlTicks();
}

// Any text is stored, so a newer control type survives in the record; only the known three change
// the bus input.
void MainMenuManager::ChangeControl(const std::string& type) {
  vehicle::VehicleSettings::ApplyControlType(world(), type);
  SaveData::Instance->CurrentControlType = type;
  SaveProgress();
}

void MainMenuManager::Exit() { engine().device().Quit(); }

void MainMenuManager::RateUs() {
  // Without a store page there is nothing to rate on.
  if (Android && !AppDetailsAddress.empty()) {
    if (IsPlainIdentifier(BundleId))
      OpenAddress(AppDetailsAddress + BundleId);
    else if (!BundleId.empty())
      engine().log().Warning("main menu: store identifier '" + BundleId + "' is not a plain name; not opened");
  }
  ButtonPressed();
}

void MainMenuManager::MoreGames() {
  OpenAddress(StoreLink);
  ButtonPressed();
}

void MainMenuManager::OpenPrivacyLink() {
  OpenAddress(PrivacyUrl);
  ButtonPressed();
}

// Through the platform's opener only: it takes http and https addresses and never a shell.
void MainMenuManager::OpenAddress(const std::string& address) {
  if (address.empty()) return;
  if (!engine().device().OpenURL(address))
    engine().log().Warning("main menu: '" + address +
                           "' could not be opened (not an http or https address, or no opener)");
}

}  // namespace game
