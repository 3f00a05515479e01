/*
 * Keeps the two fields that describe the drive/reverse state in step and exposes the button to the
 * registry. Toggle changes only these fields, never a vehicle's gear.
 */
#include "packages/vehicle/GearButton.h"

#include "engine/core/Registry.h"
#include "engine/ui/Image.h"

namespace vehicle {

void GearButton::Toggle() {
  const bool reverse = !ShowsReverse();
  gearSlider = reverse ? 1.0f : 0.0f;
  gearDirection = reverse ? 2 : 0;
}

// With several active buttons, the first one found wins.
GearButton* GearButton::Active(engine::World& world) {
  for (GearButton* b : world.FindObjectsOfType<GearButton>())
    if (b->isActiveAndEnabled()) return b;
  return nullptr;
}

void GearButton::Register(engine::Registry& registry) {
  auto type = registry.Add<GearButton>("GearButton");
  engine::Selectable::Fields(type);
  // onClick comes from the base class, so its member pointer is cast to GearButton's.
  type.Field("onClick", static_cast<engine::ActionList GearButton::*>(&engine::Button::onClick))
      .Field("gearSlider", &GearButton::gearSlider)
      .Field("gearDirection", &GearButton::gearDirection)
      .Op("Toggle", &GearButton::Toggle)
      .Op("Press", std::function<void(GearButton&)>([](GearButton& b) { b.Press(); }));
}

}  // namespace vehicle
