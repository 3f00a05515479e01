/*
 * Moves an animal along its route with one CrossingWalk::Step per frame while `active` is set; the
 * result decides whether the walk clip plays, nothing more happens, or the animal is removed.
 */
#include "game/world/passengers/AnimalAi.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace game {

void AnimalAi::Start() {
  if (camel && anim) anim->Play("Idle");
}

void AnimalAi::Update() {
  if (!active) return;
  switch (CrossingWalk::Step(gameObject(), route, currentWaypoint, speed, time().deltaTime())) {
    case CrossingWalk::Result::Walked:
      // Played every frame while it walks, which keeps the clip going.
      if (anim) anim->Play("Walk");
      break;
    case CrossingWalk::Result::NextPoint: break;
    case CrossingWalk::Result::Finished:
      // Cleared before the delayed removal, so the frames in between neither step again nor call
      // Destroy twice.
      active = false;
      world().Destroy(gameObject(), CrossingWalk::kRemoveDelay);
      break;
  }
}

void AnimalAi::Register(engine::Registry& registry) {
  using C = AnimalAi;
  registry.Add<C>("AnimalAi")
      .Field("anim", &C::anim)
      .Field("active", &C::active)
      .Field("route", &C::route)
      .Field("speed", &C::speed)
      .Field("currentWaypoint", &C::currentWaypoint)
      .Field("cam", &C::cam)
      .Field("camel", &C::camel);
}

}  // namespace game
