#include "packages/vehicle/GearButton.h"

namespace vehicle {

void GearButton::Toggle() {
  const bool reverse = !ShowsReverse();
  gearSlider = reverse ? 1.0f : 0.0f;
  gearDirection = reverse ? 2 : 0;
}

GearButton* GearButton::Active(engine::World& world) {
  for (GearButton* b : world.FindObjectsOfType<GearButton>())
    if (b->isActiveAndEnabled()) return b;
  return nullptr;
}

}  // namespace vehicle
