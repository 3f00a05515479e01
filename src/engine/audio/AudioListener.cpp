/*
 * Counts the enabled listeners in the world each time one is enabled and warns when there is more
 * than one; nothing is switched off, so the extra listener stays enabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace engine {

void AudioListener::OnEnable() {
  int enabledListeners = 0;
  for (AudioListener* l : world().FindObjectsOfType<AudioListener>()) enabledListeners += l->enabled() ? 1 : 0;
  if (enabledListeners > 1)
    engine().log().Warning("there are " + std::to_string(enabledListeners) +
                           " audio listeners in the scene; keep one ('" + gameObject().Path() + "' is the latest)");
}

void AudioListener::Register(Registry& registry) { registry.Add<AudioListener>("AudioListener"); }

}  // namespace engine
