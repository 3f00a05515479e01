#pragma once
// An on-screen steer button (left or right) of the touch-buttons input mode: `pressing` while a
// finger is on it. The player driver turns the held buttons into steering, moving at the session's
// steer sensitivity and returning to centre at its steer gravity (VehicleSettings).

#include "engine/ui/Selectable.h"

namespace engine {
class Registry;
}

namespace vehicle {

class SteerButton : public engine::Selectable {
 public:
  int direction = 1;  // -1 steers left, +1 right
  bool pressing = false;

  void Press() { pressing = true; }
  void Release() { pressing = false; }

  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;
  void OnDisable() override;

  static void Register(engine::Registry& registry);
};

}  // namespace vehicle
