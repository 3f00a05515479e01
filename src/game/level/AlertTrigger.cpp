/*
 * Passes its message to the level's GameHandler when a collider tagged "Player" enters.
 */
#include "game/level/AlertTrigger.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "game/core/LevelLink.h"
#include "game/level/GameHandler.h"

namespace game {

void AlertTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  // The handler is looked up on each entry; without one, the message is dropped.
  if (GameHandler* handler = LevelLink::Find<GameHandler>(world())) handler->GiveInstruction(t, true);
}

void AlertTrigger::Register(engine::Registry& registry) {
  registry.Add<AlertTrigger>("AlertTrigger").Field("t", &AlertTrigger::t);
}

}  // namespace game
