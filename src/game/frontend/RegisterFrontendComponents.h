#pragma once
// Registers the front end: main menu, back navigation, loading screen and the career station map.

namespace engine {
class Registry;
}

namespace game {

void RegisterFrontendComponents(engine::Registry& registry);

}  // namespace game
