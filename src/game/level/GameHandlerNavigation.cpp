// GameHandler: pause and resume, and leaving the level for the menu, a replay or the next level.

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/admanager.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SoundManager.h"
#include "game/level/GameHandler.h"

namespace game {

namespace {

// The looping reversing beeper the sound manager made, or null when there is none.
engine::GameObject* ReversingSound() {
  if (!SoundManager::Instance) return nullptr;
  return SoundManager::Instance->ReverseSound.Get();
}

engine::AudioSource* ReversingAudio() {
  engine::GameObject* beeper = ReversingSound();
  return beeper ? beeper->GetComponent<engine::AudioSource>() : nullptr;
}

void HideBoxBanner() {
  if (admanager::Instance) admanager::Instance->hideBoxBanner();
}

// Courtesy levels 0..8 go on with school-bus level 0, school-bus levels 0..7 with courtesy level 0.
constexpr int kCourtesyLevels = 9;
constexpr int kSchoolBusLevels = 8;

}  // namespace

void GameHandler::PauseGame() {
  time().SetTimeScale(0.0f);
  if (PausePanel) PausePanel->SetActive(true);
  if (auto* audio = ReversingAudio()) audio->Pause();
  if (admanager::Instance) {
    admanager::Instance->showBoxBanner();
    admanager::Instance->ShowGenericVideoAd();
  }
}

void GameHandler::ResumeGame() {
  time().SetTimeScale(1.0f);
  HideBoxBanner();
  if (PausePanel) PausePanel->SetActive(false);
  if (auto* audio = ReversingAudio()) audio->Play();
}

void GameHandler::LeaveLevel() {
  time().SetTimeScale(1.0f);
  if (auto* beeper = ReversingSound()) world().Destroy(*beeper);
}

void GameHandler::Home() {
  HideBoxBanner();
  engine().scenes().LoadScene("MainMenu");
  LeaveLevel();
}

void GameHandler::Restart() {
  HideBoxBanner();
  engine().scenes().LoadScene(engine().scenes().activeSceneName());
  LeaveLevel();
}

void GameHandler::Next() {
  HideBoxBanner();
  LeaveLevel();
  SaveData* record = SaveData::Instance.get();
  if (record->lastMode == "MissionMode") {
    // lastMode stays, so going on from this mission leads to mission 3 again.
    record->currentMission = 3;
    record->currentMode = "MissionMode";
    SaveLoadManager::SaveGame();
    engine().scenes().LoadScene("CarrerMode");
    return;
  }
  if (record->currentMode == "Jungle" || record->currentMode == "Snow") {
    const bool courtesy = record->currentMode == "Jungle";
    ++record->currentLevel;
    SaveLoadManager::SaveGame();
    SaveLoadManager::LoadGame();
    record = SaveData::Instance.get();  // a load may replace the record
    if (record->currentLevel >= (courtesy ? kCourtesyLevels : kSchoolBusLevels)) {
      record->currentLevel = 0;
      record->currentMode = courtesy ? "Snow" : "Jungle";
      SaveLoadManager::SaveGame();
    }
  }
  engine().scenes().LoadScene(engine().scenes().activeSceneName());
  if (CourtesyMode) SaveLoadManager::LoadGame();
}

}  // namespace game
