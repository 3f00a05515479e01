#include "game/world/cutscenes/RegisterCutscenesComponents.h"

#include "engine/core/Registry.h"
#include "game/world/cutscenes/StoneCutScene.h"

namespace game {

void RegisterCutscenesComponents(engine::Registry& registry) { StoneCutScene::Register(registry); }

}  // namespace game
