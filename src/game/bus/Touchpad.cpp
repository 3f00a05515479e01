/*
 * Turns the change in the pointer's height between two frames into a rotation of the target
 * object. While active, LateUpdate reads the pointer, rotates by the difference from the last
 * position, then stores the new one for the next frame. While inactive it tracks nothing, so
 * ActivateTouchpad has to reset the positions before each drag.
 */
#include "game/bus/Touchpad.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"

namespace game {

engine::Ref<Touchpad> Touchpad::instance;

void Touchpad::Start() {
  instance = this;
  ResetMousePosition();
}

glm::vec2 Touchpad::PointerPosition() {
  const engine::Input& input = engine().input();
  // With two or more fingers down and no mouse touch, the last position is returned again, so the
  // delta is zero and the object holds still.
  if (input.touchCount() == 1) {
    lastSeenPointer_ = input.GetTouch(0).position;
    return lastSeenPointer_;
  }
  // Otherwise the mouse, which comes in as a touch of its own finger while its button is held;
  // released, it stays where it was last seen.
  for (const engine::Touch& touch : input.touches())
    if (touch.fingerId == engine::Input::kMouseFingerId) lastSeenPointer_ = touch.position;
  return lastSeenPointer_;
}

void Touchpad::ResetMousePosition() {
  currentMousePosition = PointerPosition();
  lastMousePosition = currentMousePosition;
  mouseDeltaPosition = glm::vec2(0.0f);
}

void Touchpad::ActivateTouchpad() {
  // Without this reset the first frame would also count the gap between the last drag's end and
  // the new touch: 400 pixels apart would turn the object 20 degrees at the default mspeed.
  ResetMousePosition();
  istouchpadactive = true;
}

void Touchpad::DeactivateTouchpad() { istouchpadactive = false; }

void Touchpad::LateUpdate() {
  if (!istouchpadactive) return;
  currentMousePosition = PointerPosition();
  mouseDeltaPosition = currentMousePosition - lastMousePosition;
  // The minus makes a growing y turn the object by a negative angle: 100 pixels at 0.05 give -5
  // degrees.
  if (targetobject) targetobject->transform().Rotate(glm::vec3(0.0f, 0.0f, -(mspeed * mouseDeltaPosition.y)));
  lastMousePosition = currentMousePosition;
}

void Touchpad::Register(engine::Registry& registry) {
  registry.Add<Touchpad>("Touchpad")
      .Field("targetobject", &Touchpad::targetobject)
      .Field("mspeed", &Touchpad::mspeed)
      .Field("istouchpadactive", &Touchpad::istouchpadactive)
      .Op("ActivateTouchpad", &Touchpad::ActivateTouchpad)
      .Op("DeactivateTouchpad", &Touchpad::DeactivateTouchpad)
      .Op("ResetMousePosition", &Touchpad::ResetMousePosition);
}

}  // namespace game
