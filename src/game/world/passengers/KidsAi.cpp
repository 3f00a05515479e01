/*
 * Runs the shared crossing step each frame while the child is active and turns its result into
 * animation and removal.
 */
#include "game/world/passengers/KidsAi.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace game {

void KidsAi::Update() {
  if (!active) return;
  switch (CrossingWalk::Step(gameObject(), route, currentWaypoint, speed, time().deltaTime())) {
    case CrossingWalk::Result::Walked:
      if (anim) anim->SetBool("Walk", true);
      break;
    case CrossingWalk::Result::NextPoint: break;
    case CrossingWalk::Result::Finished:
      // The step has put the index back to 0, so without this the child would walk its route again
      // during the delay.
      active = false;
      world().Destroy(gameObject(), CrossingWalk::kRemoveDelay);
      break;
  }
}

void KidsAi::Register(engine::Registry& registry) {
  using C = KidsAi;
  registry.Add<C>("KidsAi")
      .Field("anim", &C::anim)
      .Field("active", &C::active)
      .Field("route", &C::route)
      .Field("speed", &C::speed)
      .Field("currentWaypoint", &C::currentWaypoint)
      .Field("cam", &C::cam);
}

}  // namespace game
