/*
 * Mirrors whether the player's bus is inside the trigger into a flag on the level, set on entry
 * and cleared on exit. No state is kept here, and without a level both events do nothing.
 */
#include "game/world/activities/ActivityArea.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "game/core/LevelLink.h"
#include "game/world/activities/RoadsideLevel.h"

namespace game {

void ActivityArea::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world()))
    level->SetRoadsideFlag(RoadsideFlag::ActivityArea, true);
}

void ActivityArea::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (RoadsideLevel* level = LevelLink::Find<RoadsideLevel>(world()))
    level->SetRoadsideFlag(RoadsideFlag::ActivityArea, false);
}

void ActivityArea::Register(engine::Registry& registry) { registry.Add<ActivityArea>("ActivityArea"); }

}  // namespace game
