#include "packages/vehicle/SteerButton.h"

namespace vehicle {

void SteerButton::OnPointerDown(const engine::PointerEventData& event) {
  Selectable::OnPointerDown(event);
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

}  // namespace vehicle
