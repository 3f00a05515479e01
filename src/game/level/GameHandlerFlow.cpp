// GameHandler: the end of a level and of an activity, its rewards, the toll payment and the
// instruction panel.

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"
#include "game/ads/admanager.h"
#include "game/core/Coins.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/SoundManager.h"
#include "game/level/GameHandler.h"
#include "game/world/roadrules/ToolPlaza.h"

namespace game {

namespace {

// An unassigned reference is skipped, so a scene that lacks one of these panels still runs the
// rest of the calling method.
void Show(const GameHandler::ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Write(const GameHandler::TextRef& text, const std::string& value) {
  if (text) text->text = value;
}

// Coins a pass pays on top of the random bonus.
constexpr int kPassCoins = 150;
// Coins a toll costs.
constexpr int kTollCoins = 1000;
// Reward numbers of the rewarded adverts (what watching one grants).
constexpr int kDoubleLevelReward = 3;
constexpr int kTollReward = 7;

}  // namespace

// Formats as hours, minutes and seconds with the fraction dropped: 3725.9 gives "01:02:05". Zero,
// negative and NaN input all fail the `> 0` test and give "00:00:00". Hours wrap at 24, so 90000 s
// (25 h) reads "01:00:00".
std::string GameHandler::LevelTimeText(float seconds) {
  const long long whole = static_cast<long long>(std::floor(seconds > 0.0f ? seconds : 0.0f));
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", (whole / 3600) % 24, (whole / 60) % 60, whole % 60);
  return text;
}

// With `a` true the panel closes itself after 3 s; otherwise it stays until something calls
// CloseInstructionPanel.
void GameHandler::GiveInstruction(std::string s, bool a) {
  Show(InstructionPanel, true);
  Write(InstructionText, s);
  // Never cancelled: a later instruction shown within the 3 s is hidden by this close.
  if (a) Invoke([this] { CloseInstructionPanel(); }, 3.0f);
}

void GameHandler::CloseInstructionPanel() { Show(InstructionPanel, false); }

// Setting `passed` makes a later LevelFailed return at once, so a pass cannot turn into a failure
// afterwards.
void GameHandler::LevelPassed() {
  countTime = false;
  passed = true;
  Show(LevelPassPanel, true);
  Write(LevelTimeTxt, LevelTimeText(GameTime));

  // One draw feeds the texts and the payment, so they agree: a bonus of 3200 shows 3200 and a
  // total of 3350, and 3350 coins are added.
  const int bonus = engine().random().Range(2000, 5000);
  Write(TotalLevelBonusTxt, std::to_string(bonus));
  Write(totalLevelComplete, std::to_string(bonus + kPassCoins));
  SaveData::Instance->UserCoins = Coins::Add(SaveData::Instance->UserCoins, bonus + kPassCoins);
  // Saved here because UnlockNextLevel saves only in the modes it handles; in other modes this is
  // the save that keeps the coins.
  SaveLoadManager::SaveGame();

  if (SoundManager::Instance) {
    SoundManager::Instance->PlaySingleSFX(SoundType::LevelComplete);
    SoundManager::Instance->PlayandGenerateSound(SoundType::CoinAdd);
  }
  UnlockNextLevel();
  if (admanager::Instance) {
    admanager::Instance->showBoxBanner();
    admanager::Instance->ShowGenericVideoAd();
  }
}

void GameHandler::UnlockNextLevel() {
  SaveData& record = *SaveData::Instance;
  if (record.currentMode == "Jungle") {
    // Levels count from 0 and the record holds how many are open. Passing level 2 wants 4 open: 3
    // becomes 4, while 4 or more stays, so replaying an old level opens nothing. A pass adds at
    // most one.
    if (record.courtesyLevelUnlocked < record.currentLevel + 2) ++record.courtesyLevelUnlocked;
    // Caps the count at 9: passing level 8 with 9 open steps to 10 and is brought back.
    if (record.courtesyLevelUnlocked >= 10) record.courtesyLevelUnlocked = 9;
    SaveLoadManager::SaveGame();
  } else if (record.currentMode == "MissionMode") {
    UnlockNextMission();
  } else if (record.currentMode == "Snow") {
    // Same rule as for Jungle, with a cap of 8: passing level 7 with 8 open steps to 9 and back to
    // 8.
    if (record.schoolBusModeLevels < record.currentLevel + 2) ++record.schoolBusModeLevels;
    if (record.schoolBusModeLevels >= 9) record.schoolBusModeLevels = 8;
    SaveLoadManager::SaveGame();
  }
}

void GameHandler::UnlockNextMission() {
  constexpr int kMissions = 6;
  SaveData& record = *SaveData::Instance;
  std::vector<bool>& missions = record.missionModeLevels;
  // Counts the unlocked missions rather than looking at the next one: with a gap in the unlocks
  // (missions 0 and 2 open) passing mission 0 leaves mission 1 locked.
  for (int i = 0; i < kMissions && static_cast<size_t>(i) < missions.size(); ++i)
    if (missions[static_cast<size_t>(i)]) ++c;
  // After the last mission, 5, `next` is 6 and fails the range test below, so nothing opens,
  // though the record is still saved.
  const int next = record.currentMission + 1;
  if (c < next + 1 && next >= 0 && next < kMissions && static_cast<size_t>(next) < missions.size())
    missions[static_cast<size_t>(next)] = true;
  SaveLoadManager::SaveGame();
}

// The texts show twice the route reward, but only one share is added here: with a reward of 500
// they read 1000 and the balance grows by 500.
void GameHandler::DoubleReward() {
  const int reward = SaveData::Instance->routeReward;
  Write(TotalLevelBonusTxt, std::to_string(Coins::Times(reward, 2)));
  Write(LevelRewardTxt, std::to_string(Coins::Times(reward, 2)));
  SaveData::Instance->UserCoins = Coins::Add(SaveData::Instance->UserCoins, reward);
  SaveLoadManager::SaveGame();
}

// The first outcome wins: a repeated failure, or one after a pass, changes nothing.
void GameHandler::LevelFailed() {
  if (failed || passed) return;
  countTime = false;
  Show(LevelFailedPanel, true);
  failed = true;
}

// The level clock stays stopped after this until ActiveAgain starts it again.
void GameHandler::ActivityCompleted() {
  countTime = false;
  activityArea = false;
  Show(ActivityPanel, true);
  Show(GameplayPanel, true);
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::LevelComplete);
  if (admanager::Instance) admanager::Instance->ShowGenericVideoAd();
}

void GameHandler::CongratsPanelActive() {
  Show(WheelInput, false);
  Show(CongratsPanel, true);
}

void GameHandler::RaceCompleted() {
  Show(CongratsPanel, false);
  Show(RaceCompletePanel, true);
}

void GameHandler::MissionComplete() { StartCoroutine(wait2()); }

// MissionComplete returns at once; this coroutine brings up the panel 10 seconds later.
engine::Routine GameHandler::wait2() {
  co_await engine::WaitForSeconds(10.0);
  CongratsPanelActive();
}

// StartUp schedules this. Without a sound manager or music source the screen is still hidden and
// only the music change is skipped.
void GameHandler::HideLoadingScreen() {
  Show(LoadingScrenPanel, false);
  if (!SoundManager::Instance || !SoundManager::Instance->BgAudioSource) return;
  SoundManager& sounds = *SoundManager::Instance;
  sounds.BgAudioSource->clip = sounds.GamePlayMusic;
  sounds.BgAudioSource->volume = sounds.BgGamePlayVolume;
  sounds.BgAudioSource->Play();
}

void GameHandler::ToolPlazaPaid() {
  // Exactly 1000 coins is enough; with 999 nothing is taken and the plaza is not told.
  if (SaveData::Instance->UserCoins < kTollCoins) return;
  SaveData::Instance->UserCoins = Coins::Subtract(SaveData::Instance->UserCoins, kTollCoins);
  SaveLoadManager::SaveGame();
  if (currentPayablePlaza) currentPayablePlaza->ToolPlazaPaid();
}

void GameHandler::WatchVideoForToolPlaza() {
  if (admanager::Instance) admanager::Instance->ShowRewardedVideAdGeneric(kTollReward);
}

// Settles the toll at the current plaza as ToolPlazaPaid does, but takes no coins.
void GameHandler::ToolplazaReward() {
  if (currentPayablePlaza) currentPayablePlaza->ToolPlazaPaid();
}

void GameHandler::WatchVideoForDoubleReward() {
  if (admanager::Instance) admanager::Instance->ShowRewardedVideAdGeneric(kDoubleLevelReward);
}

void GameHandler::EnableAllOffBtns() {
  for (const auto& button : OffBtns) Show(button, true);
}

// The clock restarts even with no current bus. Clearing isKinematic lets physics move the bus
// again.
void GameHandler::ActiveAgain() {
  countTime = true;
  if (!currentBus) return;
  if (auto* body = currentBus->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
}

}  // namespace game
