#pragma once
// The jack put under the bus's flat wheel. Each pump of its handle (the cabin's jack control
// button, at most one a second) raises the lift target by a tenth and lengthens the wheel's
// suspension, so the body rises off the flat; the slider and the jack's lift clip ease after the
// target. Lifted all the way, the drill button replaces the jack control. When the spare is on
// the jack lowers the bus again; taken away while still lowering (the end of the change hides it
// two seconds in), it sets the wheel down on its own suspension, so the bus sits level.

#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Slider.h"
#include "game/bus/TireChangeJack.h"

namespace engine {
class Registry;
}

namespace game {

class myController;

class JackController : public TireChangeJack {
 public:
  static constexpr float kPumpLift = 0.1f;         // lift target per pump, of 1
  static constexpr float kPumpSuspension = 0.03f;  // metres of suspension per pump
  static constexpr float kPumpSeconds = 1.0f;      // a pump ignores further presses this long
  static constexpr float kLifted = 0.999f;         // the slider counts as at the top from here
  static constexpr float kLowered = 0.001f;        // and the lowering as done below this

  engine::Ref<engine::Animator> JackHandle;      // trigger "Move" on each pump
  float v = 0.0f;                                // lift target, 0 to just above 1
  bool inMovement = false;                       // a pump is in progress
  engine::Ref<engine::Slider> slider;            // the lift slider; the level's JackSlider when empty
  std::string animname;                          // the lift clip in `anim`
  engine::Ref<engine::Animation> anim;           // the lift clip, scrubbed by the slider
  float speed = 4.0f;                            // easing rate of the slider and of the lowering, 1/s
  engine::Ref<engine::WheelCollider> frontLeft;  // the wheel being lifted
  engine::Ref<engine::GameObject> Wheel;         // the good wheel's visual
  engine::Ref<engine::GameObject> FlatTire;      // the flat tyre's visual
  float orginalSuspension = 0.0f;                // frontLeft's suspension when the jack started
  bool stopMovement = false;                     // lifting is finished
  bool movetoOrginalPosition = false;            // the jack is lowering

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void MoveJackHandle() override;
  void LowerJack() override { movetoOrginalPosition = true; }
  void ShowGoodWheel() override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine c();
  engine::Slider* Slider() const;
  void ScrubLift(float normalized);

  engine::Ref<myController> bus_;  // the bus the jack came with, found as it starts
};

}  // namespace game
