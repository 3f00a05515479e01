#pragma once
// The wheel-screw drill as the cabin's drill button drives it. The tyre-change drill component
// derives from it; the bus keeps it as `screwMachine`.

#include "engine/core/Component.h"

namespace game {

class TireChangeDrill : public engine::Component {
 public:
  // Starts drilling out the wheel screws; the drill itself swaps the drill button for the tyre button.
  virtual void StartMovingScrew() = 0;
};

}  // namespace game
