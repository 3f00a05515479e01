#include "packages/vehicle/RegisterVehicleComponents.h"

#include "engine/scene/Registry.h"
#include "packages/vehicle/VehicleController.h"

namespace vehicle {

void RegisterVehicleComponents(engine::Registry& registry) {
  registry.Add<VehicleController>("VehicleController")
      .Field("engineRunning", &VehicleController::engineRunning)
      .Field("canControl", &VehicleController::canControl)
      .Field("speed", &VehicleController::speed)
      .Field("maxspeed", &VehicleController::maxspeed);
}

}  // namespace vehicle
