#pragma once
// Registers the front end: main menu, back navigation and loading screen.

namespace engine {
class Registry;
}

namespace game {

void RegisterFrontendComponents(engine::Registry& registry);

}  // namespace game
