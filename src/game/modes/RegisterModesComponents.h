#pragma once
// Registers the mode and race components so that scene files can name them.

namespace engine {
class Registry;
}

namespace game {

void RegisterModesComponents(engine::Registry& registry);

}  // namespace game
