#pragma once
// The main menu's three level lists (courtesy, school bus, missions) and the locks over the
// school-bus and race mode buttons. It sits beside the main menu manager, whose loading screen
// starts the chosen level. What is open lives only in the progress record: the lists are redrawn
// from it when the menu starts and after a mission has been opened by an advert.

#include <memory>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace engine {
class Registry;
}

namespace game {

class CourtesyModeManager : public engine::Component {
 public:
  using ButtonRef = engine::Ref<engine::Button>;
  using SpriteRef = std::shared_ptr<engine::Sprite>;

  // The gameplay scene every courtesy, school-bus and mission level runs in.
  static constexpr const char* kGameplayScene = "CarrerMode";
  // The race's environment setting in the key-value store (0: the jungle course).
  static constexpr const char* kRaceEnvironmentKey = "RaceModeEnv";
  // The mission that is played as the first school-bus level.
  static constexpr int kSchoolRunMission = 2;

  // A level button: child 0 the open decoration (its child 0 the stars), child 1 the status label;
  // its own picture is the background.
  std::vector<ButtonRef> Levels;         // the courtesy levels
  std::vector<ButtonRef> SchoolBusMode;  // the school-bus levels
  // A mission button: child 3's child 0 the status label, children 4 and 5 the lock badges.
  std::vector<ButtonRef> MissionModeLevels;
  SpriteRef LockedImg, UnfillStars;         // the locked look, set in the scene; nothing here writes them
  SpriteRef UnlockedImg, FillStars;         // given to open buttons
  engine::Ref<engine::GameObject> lo, lo2;  // lock covers over the school-bus and race mode buttons
  ButtonRef snowMode, raceMode;             // those two mode buttons

  void Start() override;

  // Redraws the three lists from the progress record.
  void CheckUnlockLevel();
  void SelectLevel(int i);
  void SelectSchoolBusLevel(int i);
  // Plays mission `i` when it is open; otherwise asks for an advert, whose closing opens it.
  void SelectMission(int i);
  // Opens the mission the last advert was asked for and redraws the lists.
  void UnlockLevel();
  void StartRaceMode();

  // The mission waiting for its advert.
  int missionWaitingForAdvert() const { return l; }

  static void Register(engine::Registry& registry);

 private:
  void OpenLevelButton(const ButtonRef& button) const;
  void ShowMissionLocked(const ButtonRef& button) const;
  void ShowModeLocks();
  void LoadGameplayScene();

  int l = 0;
};

}  // namespace game
