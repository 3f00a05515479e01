#include "packages/vehicle/VehicleWheel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "packages/vehicle/VehicleController.h"

namespace vehicle {

float VehicleWheel::EffectiveRadius() const { return deflated ? std::max(0.05f, radius - deflatedRadiusLoss) : radius; }

VehicleController* VehicleWheel::vehicle() const { return gameObject().GetComponentInParent<VehicleController>(); }

}  // namespace vehicle
