#include "game/garage/RegisterGarageComponents.h"

#include "engine/core/Registry.h"
#include "game/garage/BusData.h"
#include "game/garage/GarageBus.h"
#include "game/garage/GarageManager.h"
#include "game/garage/GarageSystemInGame.h"
#include "game/garage/GarageView.h"
#include "game/garage/Rims.h"

namespace game {

// Rims before the catalogue entries that list them, the entries before the garage.
void RegisterGarageComponents(engine::Registry& registry) {
  Rims::Register(registry);
  BusData::Register(registry);
  GarageBus::Register(registry);
  GarageManager::Register(registry);
  GarageView::Register(registry);
  GarageSystemInGame::Register(registry);
}

}  // namespace game
