/*
 * Reacts to the player entering the trigger by passing the limit and the checkpoint to the level,
 * then showing the checkpoint itself.
 */
#include "game/world/roadrules/StartCheckingSppedLimit.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "game/core/LevelLink.h"
#include "game/world/roadrules/RoadRulesLevel.h"

namespace game {

void StartCheckingSppedLimit::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (RoadRulesLevel* level = LevelLink::Find<RoadRulesLevel>(world())) {
    level->StartSpeedWatch(speedLimit);
    if (currentPoliceStop) level->SetCurrentPoliceStop(currentPoliceStop.Get());
  }
  // Outside the level check on purpose of order: the checkpoint appears even where no level
  // provides a speed watch.
  if (currentPoliceStop) currentPoliceStop->SetActive(true);
}

void StartCheckingSppedLimit::Register(engine::Registry& registry) {
  using C = StartCheckingSppedLimit;
  registry.Add<C>("StartCheckingSppedLimit")
      .Field("speedLimit", &C::speedLimit)
      .Field("currentPoliceStop", &C::currentPoliceStop);
}

}  // namespace game
