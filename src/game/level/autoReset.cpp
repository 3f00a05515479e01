/*
 * Passes the Player's entry on to the world's BusResetSystem, which does the moving; other
 * colliders are ignored, and without that service nothing happens.
 */
#include "game/level/autoReset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "game/core/LevelLink.h"
#include "game/level/BusResetSystem.h"

namespace game {

void autoReset::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (auto* reset = LevelLink::Find<BusResetSystem>(world())) reset->ResetBus();
}

void autoReset::Register(engine::Registry& registry) { registry.Add<autoReset>("autoReset"); }

}  // namespace game
