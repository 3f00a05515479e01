#pragma once
// What the advert facade asks of the level: the two rewards the level controller grants itself
// (doubling the level's pay, paying the toll). No level (the menu) means those rewards do nothing.

namespace game {

class AdRewardLevel {
 public:
  virtual ~AdRewardLevel() = default;
  virtual void DoubleReward() = 0;
  virtual void ToolplazaReward() = 0;
};

}  // namespace game
