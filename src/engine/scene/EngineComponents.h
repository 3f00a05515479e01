#pragma once
// Registers the engine's own components (colliders, UI, audio, animation, rendering) so that
// scene files can name them.

namespace engine {

class Registry;

void RegisterEngineComponents(Registry& registry);

// One per subsystem, each in that subsystem's folder.
void RegisterPhysicsComponents(Registry& registry);
void RegisterUiComponents(Registry& registry);
void RegisterAudioComponents(Registry& registry);
void RegisterAnimationComponents(Registry& registry);
void RegisterRenderComponents(Registry& registry);
void RegisterNavigationComponents(Registry& registry);

}  // namespace engine
