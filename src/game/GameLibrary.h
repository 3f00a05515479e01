#pragma once
// The game's side of the engine: registers every game component with the engine's registry.

namespace engine {
class Registry;
}

namespace game {

void RegisterGameComponents(engine::Registry& registry);

}  // namespace game
