#pragma once
// The drive/reverse switch of the driving screen: puts the bus's gearbox in first or reverse,
// keeps the level controller's gear button in step (the brake assist reads its direction) and
// starts or removes the reverse beeper.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class GearSystem : public engine::Component {
 public:
  bool forward = true;  // the switch is in drive; the scene sets where it starts

  // Seconds after the start until the gearbox is put in semi-automatic mode (the bus has settled
  // on the road and the switch, not the box, chooses drive and reverse).
  static constexpr float kSemiAutomaticDelay = 1.0f;

  void Start() override;
  // Flips between drive and reverse. The gear switch button calls it.
  void Gear();

  static void Register(engine::Registry& registry);

 private:
  engine::Routine SemiAutomaticLater();
};

}  // namespace game
