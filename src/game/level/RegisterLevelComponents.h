#pragma once
// Registers the level flow components so that scene files can name them.

namespace engine {
class Registry;
}

namespace game {

void RegisterLevelComponents(engine::Registry& registry);

}  // namespace game
