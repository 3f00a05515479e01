/*
 * Registers both animation components, Animator and Animation, with the given registry in one
 * call.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Registry.h"
#include "engine/scene/EngineComponents.h"

namespace engine {

void RegisterAnimationComponents(Registry& registry) {
  Animator::Register(registry);
  Animation::Register(registry);
}

}  // namespace engine
