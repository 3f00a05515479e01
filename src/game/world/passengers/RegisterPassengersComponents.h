#pragma once
// Registers the passenger components so that scene files can name them.

namespace engine {
class Registry;
}

namespace game {

void RegisterPassengersComponents(engine::Registry& registry);

}  // namespace game
