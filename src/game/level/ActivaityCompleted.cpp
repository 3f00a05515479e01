/*
 * Pays out an activity reward and displays it. OnEnable keeps the drawn amount in r, which Reward
 * later uses for its second payment, so both payments match.
 */
#include "game/level/ActivaityCompleted.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/platform/Random.h"
#include "game/core/Coins.h"
#include "game/core/LevelLink.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/level/GameHandler.h"

namespace game {

namespace {

// Saves after each payment, so the coins are stored before the panel texts change.
void Pay(int coins) {
  SaveData::Instance->UserCoins = Coins::Add(SaveData::Instance->UserCoins, coins);
  SaveLoadManager::SaveGame();
}

}  // namespace

void ActivaityCompleted::OnEnable() {
  r = engine().random().Range(kMinReward, kRewardEnd);
  Pay(r);
  ShowReward(r);
  // The time text is left as it was when the level has no GameHandler.
  if (timetxt)
    if (GameHandler* handler = LevelLink::Find<GameHandler>(world()))
      timetxt->text = GameHandler::LevelTimeText(handler->GameTime);
}

void ActivaityCompleted::Reward() {
  Pay(r);
  // Only the shown figure is doubled: after a draw of 200, this pays another 200 and shows 400.
  ShowReward(Coins::Times(r, 2));
}

void ActivaityCompleted::ShowReward(int coins) {
  const std::string text = std::to_string(coins);
  if (activityReward) activityReward->text = text;
  if (total) total->text = text;
}

void ActivaityCompleted::Register(engine::Registry& registry) {
  registry.Add<ActivaityCompleted>("ActivaityCompleted")
      .Field("activityReward", &ActivaityCompleted::activityReward)
      .Field("timetxt", &ActivaityCompleted::timetxt)
      .Field("total", &ActivaityCompleted::total)
      .Op("Reward", &ActivaityCompleted::Reward)
      .Op("WatchVideoForDoubleReward", &ActivaityCompleted::WatchVideoForDoubleReward);
}

}  // namespace game
