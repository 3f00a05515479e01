#pragma once
// The last seconds of a bus that has run out of fuel: counts 7 to 1 on the text of its own object,
// one number per second (game time), and fails the level afterwards if the tank is still (nearly)
// empty. Nothing in the level starts it; a fuel-out panel calls StartCountDown.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class LevelFailCountDown : public engine::Component {
 public:
  static constexpr int kFirstCount = 7;
  // Below this much fuel (units) the count ends in a failed level.
  static constexpr float kEmptyTank = 0.1f;

  // Starts a count; while one runs a second start is ignored (two counts would fail the level
  // twice). Hiding the object stops the count.
  void StartCountDown();
  void OnDisable() override { counting_ = false; }
  bool counting() const { return counting_; }

  static void Register(engine::Registry& registry);

 private:
  engine::Routine CountDown();

  bool counting_ = false;
};

}  // namespace game
