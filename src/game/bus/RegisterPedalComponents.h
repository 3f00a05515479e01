#pragma once
// Registers the pedal rules and the touch drag inputs so that scene files can name them.

namespace engine {
class Registry;
}

namespace game {

void RegisterPedalComponents(engine::Registry& registry);

}  // namespace game
