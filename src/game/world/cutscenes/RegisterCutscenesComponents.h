#pragma once
// Registers the cutscenes' components: the driver's start scene and its skip, the crossings, the
// hotel and the airport.

namespace engine {
class Registry;
}

namespace game {

void RegisterCutscenesComponents(engine::Registry& registry);

}  // namespace game
