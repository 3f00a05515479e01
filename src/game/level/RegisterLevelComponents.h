#pragma once
// Registers the level's components so that scene files can name them: the level controller and
// its cabin actions, the career level's script and records, the level start settings, the
// objective panel and the level's triggers.

namespace engine {
class Registry;
}

namespace game {

void RegisterLevelComponents(engine::Registry& registry);

}  // namespace game
