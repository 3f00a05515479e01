/*
 * Puts the rain source holder and its one field into the engine's registry.
 */
#include "game/core/RainSoundSystem.h"

#include "engine/core/Registry.h"

namespace game {

void RainSoundSystem::Register(engine::Registry& registry) {
  registry.Add<RainSoundSystem>("RainSoundSystem").Field("rain", &RainSoundSystem::rain);
}

}  // namespace game
