/*
 * Passes one registry to the static Register of each vehicle component and leaves the type name,
 * fields and operations to that class. It keeps no state and creates no objects. A component
 * missing from the list is not registered by this function, so a new one needs its include and its
 * call added together.
 */
#include "packages/vehicle/RegisterVehicleComponents.h"

#include "engine/core/Registry.h"
#include "packages/vehicle/ComputerDriver.h"
#include "packages/vehicle/GearButton.h"
#include "packages/vehicle/PedalButton.h"
#include "packages/vehicle/PlayerDriver.h"
#include "packages/vehicle/ReplayDriver.h"
#include "packages/vehicle/SteerButton.h"
#include "packages/vehicle/SteeringWheelControl.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleSettings.h"
#include "packages/vehicle/VehicleWheel.h"

namespace vehicle {

void RegisterVehicleComponents(engine::Registry& registry) {
  VehicleController::Register(registry);
  VehicleWheel::Register(registry);
  PlayerDriver::Register(registry);
  ReplayDriver::Register(registry);
  ComputerDriver::Register(registry);
  PedalButton::Register(registry);
  SteerButton::Register(registry);
  SteeringWheelControl::Register(registry);
  GearButton::Register(registry);
  VehicleSettings::Register(registry);
  VehicleCamera::Register(registry);
}

}  // namespace vehicle
