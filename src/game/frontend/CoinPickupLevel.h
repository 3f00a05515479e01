#pragma once
// What a coin pick-up on the road asks of the level: show its coin pop-up.

namespace game {

class CoinPickupLevel {
 public:
  virtual ~CoinPickupLevel() = default;
  virtual void ShowCashPopup() = 0;
};

}  // namespace game
