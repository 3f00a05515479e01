#include "game/level/BusResetSystem.h"

#include "engine/core/Registry.h"

namespace game {

void BusResetSystem::Register(engine::Registry& registry) {
  registry.Add<BusResetSystem>("BusResetSystem").Field("player", &BusResetSystem::player);
}

}  // namespace game
