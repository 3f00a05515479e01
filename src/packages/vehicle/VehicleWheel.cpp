/*
 * Looks up the vehicle above a wheel afresh on each call, and registers the wheel's own fields
 * beside those of the engine's wheel collider.
 */
#include "packages/vehicle/VehicleWheel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "packages/vehicle/VehicleController.h"

namespace vehicle {

VehicleController* VehicleWheel::vehicle() const { return gameObject().GetComponentInParent<VehicleController>(); }

void VehicleWheel::Register(engine::Registry& registry) {
  using W = VehicleWheel;
  auto type = registry.Add<W>("VehicleWheel");
  // Adds the base collider's fields to this same type entry.
  engine::WheelCollider::Fields(type);
  type.Field("steer", &W::steer)
      .Field("powered", &W::powered)
      .Field("brake", &W::brake)
      .Field("handbrake", &W::handbrake)
      .Field("deflatedRollingResistance", &W::deflatedRollingResistance);
}

}  // namespace vehicle
