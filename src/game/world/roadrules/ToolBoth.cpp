/*
 * Turns the player's entering and leaving of the trigger into the boom animator's "Open" bool, and
 * the animator does the swing. Other tags are ignored, and a booth with no boom set does nothing.
 */
#include "game/world/roadrules/ToolBoth.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"

namespace game {

void ToolBoth::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player") && stick) stick->SetBool("Open", true);
}

void ToolBoth::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player") && stick) stick->SetBool("Open", false);
}

void ToolBoth::Register(engine::Registry& registry) {
  registry.Add<ToolBoth>("ToolBoth").Field("stick", &ToolBoth::stick).Field("desiredvalue", &ToolBoth::desiredvalue);
}

}  // namespace game
