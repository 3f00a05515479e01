#pragma once
// Registers the cutscenes' components: the driver's start scene and its skip, the crossings, the
// hotel, the airport and the rock fall.

namespace engine {
class Registry;
}

namespace game {

void RegisterCutscenesComponents(engine::Registry& registry);

}  // namespace game
