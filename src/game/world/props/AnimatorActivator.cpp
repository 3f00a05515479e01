/*
 * Switches the wired animator on when a collider tagged Player enters, and skips a missing one.
 * Nothing here switches it off again, so re-entry sets the same state.
 */
#include "game/world/props/AnimatorActivator.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"

namespace game {

void AnimatorActivator::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player") && anim) anim->SetEnabled(true);
}

void AnimatorActivator::Register(engine::Registry& registry) {
  registry.Add<AnimatorActivator>("AnimatorActivator").Field("anim", &AnimatorActivator::anim);
}

}  // namespace game
