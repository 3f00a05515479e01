#include "game/world/activities/RegisterActivitiesComponents.h"

#include "engine/core/Registry.h"
#include "game/world/activities/ArrivalUnloading.h"
#include "game/world/activities/CarrerModeActivity.h"

namespace game {

// The bay first: the unloading refers to it.
void RegisterActivitiesComponents(engine::Registry& registry) {
  CarrerModeActivity::Register(registry);
  ArrivalUnloading::Register(registry);
}

}  // namespace game
