#include "game/world/activities/RegisterActivitiesComponents.h"

#include "engine/core/Registry.h"
#include "game/world/activities/ActiveCarWash.h"
#include "game/world/activities/ActiveFuelStation.h"
#include "game/world/activities/ArrivalUnloading.h"
#include "game/world/activities/CarrerModeActivity.h"
#include "game/world/activities/FuelStationSystem.h"
#include "game/world/activities/WashBayEntrance.h"
#include "game/world/activities/WashStation.h"
#include "game/world/activities/WashSystem.h"

namespace game {

// The bay first: the unloading refers to it.
void RegisterActivitiesComponents(engine::Registry& registry) {
  CarrerModeActivity::Register(registry);
  ArrivalUnloading::Register(registry);
  // The wash bay before the button and the entrance that name it.
  FuelStationSystem::Register(registry);
  ActiveFuelStation::Register(registry);
  WashStation::Register(registry);
  WashSystem::Register(registry);
  WashBayEntrance::Register(registry);
  ActiveCarWash::Register(registry);
}

}  // namespace game
