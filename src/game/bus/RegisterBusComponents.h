#pragma once
// Registers the bus components so that scene files can name them.

namespace engine {
class Registry;
}

namespace game {

void RegisterBusComponents(engine::Registry& registry);

}  // namespace game
