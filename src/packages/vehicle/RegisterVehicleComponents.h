#pragma once
// Registers the vehicle package's components so that scene files can name them.

namespace engine {
class Registry;
}

namespace vehicle {

void RegisterVehicleComponents(engine::Registry& registry);

}  // namespace vehicle
