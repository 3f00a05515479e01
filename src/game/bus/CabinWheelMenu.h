#pragma once
// What the cabin actions and the bus need of the steering-wheel option menu: the door entry's lamp
// follows the doors, the automatic door routines hide the entry's hint and the bus shows it once
// everyone sits. The menu component of the scene implements it; the level controller and the bus
// find it in the scene (active or not), so a level without the menu simply skips these steps.

#include "game/bus/wheeloption.h"

namespace engine {
class GameObject;
}

namespace game {

class CabinWheelMenu {
 public:
  virtual ~CabinWheelMenu() = default;
  // The entry's lamp turns green (only the door entry reacts).
  virtual void Active(wheeloption option) = 0;
  // The entry's lamp turns white (only the door entry reacts).
  virtual void Diactivate(wheeloption option) = 0;
  // The entry's icon object, whose second child is its hint; null when the menu has no such entry.
  virtual engine::GameObject* OptionItem(wheeloption option) = 0;
};

}  // namespace game
