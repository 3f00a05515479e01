#pragma once
// The steering-wheel option menu of the driving screen: a round menu whose rim carries the cabin
// functions of the bus (meal, lights, cruise, air conditioning, map, mirror, doors, screens,
// wipers, tow, music, Wi-Fi), each with a lamp that is green while the function is on. Pressing an
// entry switches the function on the current bus when the bus is equipped for it. The game points
// the driver at an entry by turning the wheel until the entry faces the driver and pulsing it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "game/bus/CabinWheelMenu.h"
#include "game/bus/WheelItems.h"
#include "game/bus/wheeloption.h"
#include "game/world/passengers/StopWheelMenu.h"

namespace engine {
class Registry;
}

namespace game {

class myController;

class WheelInputSystem : public engine::Component, public CabinWheelMenu, public StopWheelMenu {
 public:
  // The scene's menu; set at start when empty or left over from an earlier scene.
  static engine::Ref<WheelInputSystem> Instance;
  static engine::Ref<WheelInputSystem> wheelInputSystem;  // kept for the scene

  std::vector<engine::Ref<WheelItems>> wheelOptions;  // one per wheeloption, in its order
  engine::Ref<engine::GameObject> Wheel;              // the disc that turns
  float speed = 90.0f;                                // degrees per second the disc turns

  // Turns the wheel to `c` and starts its attention pulse; only Ac and Door react. Door also
  // shows the entry's hint.
  void CurrentOption(wheeloption c) override;
  // The door entry's lamp follows the doors (closing them also takes its hint down); other entries
  // ignore these.
  void Active(wheeloption c) override;
  void Diactivate(wheeloption c) override;
  engine::GameObject* OptionItem(wheeloption option) override;
  // Button i (0..10) of the rim: the button sound, then the function's toggle (see the .cpp).
  void PressWheelBtn(int i);
  void Respawn() {}

  // The lamp colours.
  static const glm::vec4 kOnColour;
  static const glm::vec4 kOffColour;

  void Start() override;
  // After the turning routines of the frame: turns each icon back against the disc.
  void LateUpdate() override;

  static void Register(engine::Registry& registry);

 private:
  WheelItems* Entry(wheeloption option) const;
  void Paint(wheeloption option, bool on) const;
  engine::Routine rotate(float angle);
  void PointAt(wheeloption option);
  // Gives every entry's icon the menu's own rotation, so it reads upright whatever the disc's angle.
  void KeepIconsUpright();
  // Toggles `flag` and colours the entry's lamp; returns the new state.
  bool Toggle(bool& flag, wheeloption lamp) const;
};

}  // namespace game
