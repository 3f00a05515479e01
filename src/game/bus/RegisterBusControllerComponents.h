#pragma once
// Registers the bus component, the gear switch, the counters and the game's cameras so that scene
// files can name them.

namespace engine {
class Registry;
}

namespace game {

void RegisterBusControllerComponents(engine::Registry& registry);

}  // namespace game
