#include "game/level/RegisterCareerLevelComponents.h"

#include "engine/core/Registry.h"
#include "game/level/DeactiveItself.h"
#include "game/level/GameplayCarrerMode.h"
#include "game/level/Routes.h"
#include "game/level/StationsData.h"

namespace game {

// The records first: the career script's lists name them as their element types.
void RegisterCareerLevelComponents(engine::Registry& registry) {
  StationsData::Register(registry);
  Routes::Register(registry);
  GameplayCarrerMode::Register(registry);
  DeactiveItself::Register(registry);
}

}  // namespace game
