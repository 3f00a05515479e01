#pragma once
// The guided tutorial's components.

namespace engine {
class Registry;
}

namespace game {

void RegisterTutorialComponents(engine::Registry& registry);

}  // namespace game
