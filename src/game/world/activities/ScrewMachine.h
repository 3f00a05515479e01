#pragma once
// The screw drill that takes the flat wheel's screws out. Its animation stays off until the cabin's
// drill button starts it; 3 s later the tyre button replaces the drill button.

#include "engine/animation/Animator.h"
#include "game/bus/TireChangeDrill.h"

namespace engine {
class Registry;
}

namespace game {

class ScrewMachine : public TireChangeDrill {
 public:
  static constexpr float kDrillSeconds = 3.0f;  // game time from the start to the tyre button

  engine::Ref<engine::Animator> anim;  // the drill's animator, disabled until drilling starts

  void StartMovingScrew() override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine w();
};

}  // namespace game
