#include "game/level/RegisterLevelComponents.h"

#include "engine/core/Registry.h"
#include "game/level/BusResetSystem.h"
#include "game/level/CabinKeys.h"
#include "game/level/GameHandler.h"

namespace game {

void RegisterLevelComponents(engine::Registry& registry) {
  registry.Add<BusResetSystem>("BusResetSystem").Field("player", &BusResetSystem::player);
  auto handler = GameHandler::Register(registry);
  GameHandler::RegisterCabin(handler);
  registry.Add<CabinKeys>("CabinKeys");
}

}  // namespace game
