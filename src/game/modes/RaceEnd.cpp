/*
 * Passes the entry of a collider tagged "Player" on to the scene's RaceLevel.
 */
#include "game/modes/RaceEnd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "game/core/LevelLink.h"
#include "game/modes/RaceLevel.h"

namespace game {

void RaceEnd::OnTriggerEnter(engine::Collider& other) {
  // The tag is read from the collider's own object, so a tag on its parent alone does not count.
  if (!other.gameObject().CompareTag("Player")) return;
  if (RaceLevel* level = LevelLink::Find<RaceLevel>(world())) level->CongratsPanelActive();
}

void RaceEnd::Register(engine::Registry& registry) { registry.Add<RaceEnd>("RaceEnd"); }

}  // namespace game
