#pragma once
// Registers the road rule components so that scene files can name them.

namespace engine {
class Registry;
}

namespace game {

void RegisterRoadRulesComponents(engine::Registry& registry);

}  // namespace game
