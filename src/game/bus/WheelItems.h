#pragma once
// One entry of the steering-wheel option menu: its icon (whose animator plays the attention pulse
// and whose second child is the entry's hint), its lamp, and the wheel angle at which it faces the
// driver. A record the scene fills; the menu lists one per wheeloption.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {
class Registry;
}

namespace game {

class WheelItems : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Item;  // the icon; its Animator stays disabled until pointed at
  engine::Ref<engine::Image> Blinker;    // the lamp: green while the function is on, white while off
  bool currentStatus = false;            // kept for the scene
  bool availble = false;                 // kept for the scene
  float rotateValue = 0.0f;              // degrees about the wheel's Z, 0..360, at which the entry faces the driver

  static void Register(engine::Registry& registry);
};

}  // namespace game
