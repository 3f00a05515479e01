#pragma once
// The player's progress: coins, unlocks, the chosen bus and mode, the garage state of every bus.
// One record serves the whole run; SaveLoadManager mirrors it to the save file.

#include <memory>
#include <string>
#include <vector>

#include "game/core/BusDataS.h"

namespace game {

class SaveData {
 public:
  // The record of this run. A failed tamper check or a reset replaces it by a fresh record, so
  // reach it through Instance every time (SaveData::Instance->UserCoins) and never keep a
  // reference to it across a load.
  static std::unique_ptr<SaveData> Instance;

  SaveData() = default;
  // Every default, then the five fields the tamper hash protects.
  SaveData(int coins, int levels, std::vector<bool> players, bool Privacy, int currentLevel);

  // The protected copy: the five protected fields of this record over a default record, with no
  // hash. The tamper hash is computed over its JSON, so only these five fields are guarded.
  SaveData ClassObject() const;

  bool operator==(const SaveData&) const = default;

  // The field order is the key order of the save file.
  int UserCoins = 1500;   // coin balance (protected)
  int LevelUnlocked = 0;  // entries 0..LevelUnlocked of the plain level list are open (protected)
  std::vector<bool> isPlayerUnlocked = {true, true, true};  // (protected)
  bool PrivacyPolicy = false;  // false until the privacy notice is accepted: first start (protected)
  int CurrentLevel = 0;        // chosen entry of the plain level list (protected)
  int avatarId = 0;
  std::string profileName;
  std::string CompanyName;
  std::string CurrentControlType = "ButtonControl";  // "ButtonControl", "SteeringControl" or "Gyro"
  std::string currentPath;                           // career route text
  int sat1 = 0;                                      // career departure station
  int sat2 = 0;                                      // career destination station
  std::vector<BusDataS> busDatas;                    // one per catalogue bus
  int currentLevel = 0;                              // level within the courtesy or school-bus list
  int courtesyLevelUnlocked = 1;                     // 1..9
  std::vector<bool> missionModeLevels = {true, false, false, false, false, false};
  int schoolBusModeLevels = 1;  // 1..8
  int routeReward = 0;          // coins of the level being played
  int playedCount = 0;          // 1 once Play was first pressed in the main menu
  std::string currentMode;      // "Carrer", "Courtesy", "Jungle", "Snow", "MissionMode", ...
  int currentMission = 0;       // 0..5
  int currentSchoolBusLevel = 1;
  int currentBus = 0;  // catalogue index of the chosen bus
  std::string lastMode;
  std::string Player1Name;
  std::string Player2Name;
  std::string Player3Name;
  int Player1Avatar = 0;
  int Player2Avatar = 0;
  int Player3Avatar = 0;
  std::string hashedSaveData;  // tamper hash, set by every save
};

}  // namespace game
