#pragma once
// Registers the animated prop components so that scene files can name them.

namespace engine {
class Registry;
}

namespace game {

void RegisterPropsComponents(engine::Registry& registry);

}  // namespace game
