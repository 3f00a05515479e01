#include "game/GameLibrary.h"

#include "engine/scene/Registry.h"

namespace game {

void RegisterGameComponents(engine::Registry& /*registry*/) {}

}  // namespace game
