#pragma once
// Registers the roadside and station activities: the career arrival bay and its unloading.

namespace engine {
class Registry;
}

namespace game {

void RegisterActivitiesComponents(engine::Registry& registry);

}  // namespace game
