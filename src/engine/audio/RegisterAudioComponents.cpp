/*
 * Adds the audio source and the audio listener component types to the registry it is given.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/scene/EngineComponents.h"

namespace engine {

void RegisterAudioComponents(Registry& registry) {
  AudioSource::Register(registry);
  AudioListener::Register(registry);
}

}  // namespace engine
