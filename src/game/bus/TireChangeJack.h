#pragma once
// The jack under the bus as the bus and the cabin buttons drive it during a tyre change. The
// tyre-change jack component derives from it; the bus keeps it as `jackController`.

#include "engine/core/Component.h"

namespace game {

class TireChangeJack : public engine::Component {
 public:
  // One pump of the jack handle (the jack control button).
  virtual void MoveJackHandle() = 0;
  // Starts lowering the bus back onto the wheel (the jack's `movetoOrginalPosition`).
  virtual void LowerJack() = 0;
  // Shows the good wheel's visual again (the jack's `Wheel`) once the spare is on.
  virtual void ShowGoodWheel() = 0;
};

}  // namespace game
