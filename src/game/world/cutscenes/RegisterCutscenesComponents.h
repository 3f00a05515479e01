#pragma once
// Registers the cutscenes' components so that scene files can name them.

namespace engine {
class Registry;
}

namespace game {

void RegisterCutscenesComponents(engine::Registry& registry);

}  // namespace game
