#pragma once
// The on-screen steering wheel of the steering-wheel input mode: a finger on it turns it round its
// centre (a drag clockwise steers right), up to maximumAngle either way; let go, it springs back
// to the middle at returnSpeed. The wheel's object turns with it (its Z rotation) so its picture
// shows the angle. `input` (-1..1) is what the player driver steers with.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Registry;
}

namespace vehicle {

class SteeringWheelControl : public engine::Component, public engine::PointerHandler {
 public:
  float maximumAngle = 270.0f;  // degrees of wheel turn for full lock
  float returnSpeed = 540.0f;   // degrees per second back to the middle once released
  float angle = 0.0f;           // degrees, positive clockwise (right) (read only)
  bool pressed = false;         // a finger holds the wheel (read only)

  // -1 (full left) .. +1 (full right).
  float input() const { return maximumAngle > 0.0f ? angle / maximumAngle : 0.0f; }

  // What a finger does, in screen pixels (also for scripts): grab the wheel at a point, drag the
  // grip to another point, let go.
  void Grab(const glm::vec2& screenPoint);
  void DragTo(const glm::vec2& screenPoint);
  void LetGo();
  // The wheel's centre on the screen, pixels (its rectangle's centre).
  glm::vec2 ScreenCentre() const;

  unsigned HandledPointerEvents() const override;
  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnDrag(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;
  void Update() override;
  void OnDisable() override;

  static void Register(engine::Registry& registry);

 private:
  void ShowAngle();
  glm::vec2 lastGrip_{0.0f};
};

}  // namespace vehicle
