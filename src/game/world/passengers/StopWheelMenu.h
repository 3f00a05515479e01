#pragma once
// The steering-wheel option menu as a courtesy stop sees it: it turns the menu to the door option
// so the player finds the door button at once. The scene's one menu provides it.

#include "game/bus/wheeloption.h"

namespace game {

class StopWheelMenu {
 public:
  virtual ~StopWheelMenu() = default;
  // Turns the menu to `option`.
  virtual void CurrentOption(wheeloption option) = 0;
};

}  // namespace game
