#include "game/level/ActivaityCompleted.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/level/GameHandler.h"
#include "game/world/passengers/PassengerLinks.h"

namespace game {

namespace {

void Pay(int coins) {
  SaveData::Instance->UserCoins += coins;
  SaveLoadManager::SaveGame();
}

}  // namespace

void ActivaityCompleted::OnEnable() {
  r = engine().random().Range(kMinReward, kRewardEnd);
  Pay(r);
  ShowReward(r);
  if (timetxt)
    if (GameHandler* handler = PassengerLinks::Handler(world()))
      timetxt->text = GameHandler::LevelTimeText(handler->GameTime);
}

void ActivaityCompleted::Reward() {
  Pay(r);
  ShowReward(2 * r);
}

void ActivaityCompleted::ShowReward(int coins) {
  const std::string text = std::to_string(coins);
  if (activityReward) activityReward->text = text;
  if (total) total->text = text;
}

}  // namespace game
