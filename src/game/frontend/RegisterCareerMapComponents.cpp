#include "game/frontend/RegisterCareerMapComponents.h"

#include "engine/core/Registry.h"
#include "game/frontend/CarrerModeManager.h"
#include "game/frontend/Country.h"
#include "game/frontend/Station.h"

namespace game {

// Records before the map that refers to them.
void RegisterCareerMapComponents(engine::Registry& registry) {
  Station::Register(registry);
  Country::Register(registry);
  CarrerModeManager::Register(registry);
}

}  // namespace game
