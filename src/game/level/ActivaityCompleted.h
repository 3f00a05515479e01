#pragma once
// The reward of a finished activity, on the activity panel: every time the panel shows it pays a
// random 150 to 399 coins, saves, and shows the amount with the level time. Its double-reward
// button pays the same amount once more.

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace engine {
class Registry;
}

namespace game {

class ActivaityCompleted : public engine::Component {
 public:
  // The reward's range in coins: from kMinReward up to, not including, kRewardEnd.
  static constexpr int kMinReward = 150;
  static constexpr int kRewardEnd = 400;

  engine::Ref<engine::Text> activityReward;
  engine::Ref<engine::Text> timetxt;  // the level time, "HH:MM:SS"
  engine::Ref<engine::Text> total;

  // The panel has been shown: draws, pays and shows the reward.
  void OnEnable() override;
  // Pays the drawn reward once more and shows it doubled. Each call pays again.
  void Reward();
  // Kept for the panel's button; the advert is not offered here.
  void WatchVideoForDoubleReward() {}

  static void Register(engine::Registry& registry);

 private:
  void ShowReward(int coins);

  int r = 0;  // the reward drawn when the panel was last shown, coins
};

}  // namespace game
