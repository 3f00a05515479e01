/*
 * Creates the run's first record during static initialisation and builds partial records from the
 * five protected values.
 */
#include "game/core/SaveData.h"

#include <utility>

namespace game {

std::unique_ptr<SaveData> SaveData::Instance = std::make_unique<SaveData>();

SaveData::SaveData(int coins, int levels, std::vector<bool> players, bool Privacy, int currentLevel)
    : UserCoins(coins),
      LevelUnlocked(levels),
      isPlayerUnlocked(std::move(players)),
      PrivacyPolicy(Privacy),
      CurrentLevel(currentLevel) {}

// hashedSaveData stays empty in the copy, so the tamper hash does not depend on its own earlier
// value.
SaveData SaveData::ClassObject() const {
  return SaveData(UserCoins, LevelUnlocked, isPlayerUnlocked, PrivacyPolicy, CurrentLevel);
}

}  // namespace game
