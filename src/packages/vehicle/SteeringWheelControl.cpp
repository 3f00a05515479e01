#include "packages/vehicle/SteeringWheelControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/RectTransform.h"

namespace vehicle {

namespace {

// A grip this close to the centre (pixels) gives no usable angle.
constexpr float kCentreDeadZone = 4.0f;

}  // namespace

glm::vec2 SteeringWheelControl::ScreenCentre() const {
  if (const auto* rect = gameObject().GetComponent<engine::RectTransform>()) return rect->ScreenRect().center();
  return glm::vec2(transform().position());
}

void SteeringWheelControl::Grab(const glm::vec2& screenPoint) {
  pressed = true;
  lastGrip_ = screenPoint - ScreenCentre();
}

void SteeringWheelControl::DragTo(const glm::vec2& screenPoint) {
  if (!pressed) return;
  const glm::vec2 grip = screenPoint - ScreenCentre();
  if (glm::length(grip) < kCentreDeadZone || glm::length(lastGrip_) < kCentreDeadZone) {
    lastGrip_ = grip;
    return;
  }
  // Signed turn from the last grip to this one; counter-clockwise is positive on a y-up screen.
  const float cross = lastGrip_.x * grip.y - lastGrip_.y * grip.x;
  const float dot = glm::dot(lastGrip_, grip);
  const float turn = glm::degrees(std::atan2(cross, dot));
  angle = std::clamp(angle - turn, -maximumAngle, maximumAngle);
  lastGrip_ = grip;
  ShowAngle();
}

void SteeringWheelControl::LetGo() { pressed = false; }

unsigned SteeringWheelControl::HandledPointerEvents() const {
  return engine::PointerEvents::Press | engine::PointerEvents::Dragging;
}

void SteeringWheelControl::OnPointerDown(const engine::PointerEventData& event) { Grab(event.position); }
void SteeringWheelControl::OnDrag(const engine::PointerEventData& event) { DragTo(event.position); }
void SteeringWheelControl::OnPointerUp(const engine::PointerEventData&) { LetGo(); }

void SteeringWheelControl::Update() {
  if (pressed || angle == 0.0f) return;
  // Springs back to the middle, without overshooting it.
  const float step = returnSpeed * time().deltaTime();
  angle = angle > 0.0f ? std::max(0.0f, angle - step) : std::min(0.0f, angle + step);
  ShowAngle();
}

void SteeringWheelControl::OnDisable() {
  pressed = false;
  angle = 0.0f;
  ShowAngle();
}

void SteeringWheelControl::ShowAngle() {
  // A positive turn about Z draws counter-clockwise; the wheel turns clockwise to steer right.
  transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, -angle));
}

void SteeringWheelControl::Register(engine::Registry& registry) {
  registry.Add<SteeringWheelControl>("SteeringWheelControl")
      .Field("maximumAngle", &SteeringWheelControl::maximumAngle)
      .Field("returnSpeed", &SteeringWheelControl::returnSpeed)
      .Op("LetGo", &SteeringWheelControl::LetGo);
}

}  // namespace vehicle
