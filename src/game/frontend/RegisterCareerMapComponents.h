#pragma once
// Registers the main menu's career station map and its records.

namespace engine {
class Registry;
}

namespace game {

void RegisterCareerMapComponents(engine::Registry& registry);

}  // namespace game
