/*
 * Sets the sound's volume each frame from the straight-line distance between this object and the
 * bus that the level's PlayerBus gives.
 */
#include "game/bus/EnableFlares.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/math/Math.h"
#include "game/bus/PlayerBus.h"
#include "game/core/LevelLink.h"

namespace game {

void EnableFlares::Update() {
  const PlayerBus* level = LevelLink::Find<PlayerBus>(world());
  const engine::GameObject* bus = level != nullptr ? level->busObject() : nullptr;
  // Without a bus the volume stays as it was last set.
  if (bus == nullptr || !audio) return;
  const float d = glm::distance(transform().position(), bus->transform().position());
  // Linear fade: 50 metres gives 1 - 50 / 200 = 0.75, and the clamp holds 0 beyond 200.
  audio->volume = engine::math::Clamp(1.0f - d / kSilentDistance, 0.0f, 1.0f);
}

void EnableFlares::Register(engine::Registry& registry) {
  registry.Add<EnableFlares>("EnableFlares")
      .Field("flares", &EnableFlares::flares)
      .Field("player", &EnableFlares::player)
      .Field("audio", &EnableFlares::audio)
      .Field("distance", &EnableFlares::distance);
}

}  // namespace game
