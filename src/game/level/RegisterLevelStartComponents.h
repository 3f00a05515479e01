#pragma once
// Registers the level start settings, the objective panel and the level's completion triggers.

namespace engine {
class Registry;
}

namespace game {

void RegisterLevelStartComponents(engine::Registry& registry);

}  // namespace game
