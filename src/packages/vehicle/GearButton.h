#pragma once
// The drive/reverse button of the driving screen. The game keeps its state in step with the
// gearbox (gearSlider 0 drive / 1 reverse, gearDirection 0 forward / 2 reverse) and wires its
// click (onClick) to its gear switch. A scene without such a switch wires the click to Toggle,
// which flips the state; the player driver of a semi-automatic vehicle asks for the gear the
// button shows.

#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace engine {
class Registry;
}

namespace vehicle {

class GearButton : public engine::Button {
 public:
  float gearSlider = 0.0f;  // 0 drive, 1 reverse
  int gearDirection = 0;    // 0 forward, 2 reverse

  bool ShowsReverse() const { return gearDirection == 2; }
  // Flips between drive and reverse.
  void Toggle();
  // The gear button active in the scene, or null.
  static GearButton* Active(engine::World& world);

  static void Register(engine::Registry& registry);
};

}  // namespace vehicle
