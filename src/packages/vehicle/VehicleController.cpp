#include "packages/vehicle/VehicleController.h"

#include "engine/core/World.h"

namespace vehicle {

VehicleController* VehicleController::ActivePlayer(engine::World& world) {
  VehicleController* best = nullptr;
  // Ties within one frame go to the later attached vehicle, like a later activation call would.
  for (VehicleController* v : world.FindObjectsOfType<VehicleController>())
    if (v->isActiveAndEnabled() && (best == nullptr || v->enabledFrame_ >= best->enabledFrame_)) best = v;
  return best;
}

void VehicleController::OnEnable() { enabledFrame_ = time().frameCount(); }

}  // namespace vehicle
