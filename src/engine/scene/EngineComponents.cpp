/*
 * Fills one shared registry by calling each subsystem in turn; a new subsystem needs its own call
 * here.
 */
#include "engine/scene/EngineComponents.h"

namespace engine {

void RegisterEngineComponents(Registry& registry) {
  RegisterPhysicsComponents(registry);
  RegisterUiComponents(registry);
  RegisterAudioComponents(registry);
  RegisterAnimationComponents(registry);
  RegisterRenderComponents(registry);
  RegisterNavigationComponents(registry);
}

}  // namespace engine
