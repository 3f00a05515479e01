#pragma once
// Registers the rope package's components so that scene files can name them.

namespace engine {
class Registry;
}

namespace rope {

void RegisterRopeComponents(engine::Registry& registry);

}  // namespace rope
