/*
 * Passes one registry to the Register functions of three classes in turn, which keep their own
 * names and fields.
 */
#include "game/core/RegisterCoreComponents.h"

#include "engine/core/Registry.h"
#include "game/core/RainSoundSystem.h"
#include "game/core/SoundManager.h"
#include "game/core/UserCoins.h"

namespace game {

void RegisterCoreComponents(engine::Registry& registry) {
  SoundManager::Register(registry);
  RainSoundSystem::Register(registry);
  UserCoins::Register(registry);
}

}  // namespace game
