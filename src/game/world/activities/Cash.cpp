/*
 * Replays the current animation state from time 0 on every enable; End switches the whole object
 * off, so showing it again runs OnEnable anew.
 */
#include "game/world/activities/Cash.h"

#include "engine/animation/Animator.h"
#include "engine/core/Registry.h"

namespace game {

void Cash::OnEnable() {
  auto* animator = gameObject().GetComponent<engine::Animator>();
  if (animator == nullptr) return;
  animator->SetEnabled(true);
  animator->PlayAt(animator->currentStateName(), 0.0f);
}

void Cash::End() { gameObject().SetActive(false); }

void Cash::Register(engine::Registry& registry) { registry.Add<Cash>("Cash").Op("End", &Cash::End); }

}  // namespace game
