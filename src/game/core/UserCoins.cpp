/*
 * Keeps a coin text in step with the saved record. Changes go to memory, then to the file, and the
 * display reloads the file before showing the number.
 */
#include "game/core/UserCoins.h"

#include <string>

#include "engine/core/Registry.h"
#include "game/core/Coins.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"

namespace game {

engine::Ref<UserCoins> UserCoins::Instance;

void UserCoins::OnEnable() {
  if (!Instance) Instance = this;
  UpdateCoins();
}

void UserCoins::AddCoins(int c) {
  SaveData::Instance->UserCoins = Coins::Add(SaveData::Instance->UserCoins, c);
  // Must come before UpdateCoins, which reloads the file: with 100 saved and 50 added, refreshing
  // first would bring back 100.
  SaveLoadManager::SaveGame();
  UpdateCoins();
}

void UserCoins::UpdateCoins() {
  SaveLoadManager::LoadGame();
  ShowBalance();
}

void UserCoins::ShowBalance() {
  // A fine can leave a debt: std::to_string keeps its minus sign.
  if (coinTxt) coinTxt->text = std::to_string(SaveData::Instance->UserCoins);
}

void UserCoins::Register(engine::Registry& registry) {
  registry.Add<UserCoins>("UserCoins")
      .Field("coinTxt", &UserCoins::coinTxt)
      .Op("AddCoins", &UserCoins::AddCoins)
      .Op("UpdateCoins", &UserCoins::UpdateCoins);
}

}  // namespace game
