#pragma once
// Registers the career level's script, its station and route records, and the intro hand-over.

namespace engine {
class Registry;
}

namespace game {

void RegisterCareerLevelComponents(engine::Registry& registry);

}  // namespace game
