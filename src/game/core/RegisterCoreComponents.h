#pragma once
// Registers the game's run-long components (the sound manager and the rain source holder) so that
// scene files and scripts can name them, their fields and their operations.

namespace engine {
class Registry;
}

namespace game {

void RegisterCoreComponents(engine::Registry& registry);

}  // namespace game
