/*
 * Turns pointer presses into the pressing flag that steering is read from, passing each pointer
 * event on to Selectable as well.
 */
#include "packages/vehicle/SteerButton.h"

#include "engine/core/Registry.h"
#include "engine/ui/Image.h"

namespace vehicle {

void SteerButton::OnPointerDown(const engine::PointerEventData& event) {
  Selectable::OnPointerDown(event);
  // Only the press asks this; the release does not, so a button locked under a finger still lets
  // go.
  if (IsInteractable()) Press();
}

void SteerButton::OnPointerUp(const engine::PointerEventData& event) {
  Selectable::OnPointerUp(event);
  Release();
}

void SteerButton::OnDisable() {
  pressing = false;
  Selectable::OnDisable();
}

void SteerButton::Register(engine::Registry& registry) {
  auto type = registry.Add<SteerButton>("SteerButton");
  engine::Selectable::Fields(type);
  type.Field("direction", &SteerButton::direction)
      .Field("pressing", &SteerButton::pressing)
      .Op("Press", &SteerButton::Press)
      .Op("Release", &SteerButton::Release);
}

}  // namespace vehicle
