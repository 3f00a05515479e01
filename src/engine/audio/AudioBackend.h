#pragma once
// Where sounds are made heard. The AudioSystem decides what plays, for how long and how loud; a
// backend only follows. NullAudioBackend (headless runs, tests) only keeps the state; the windowed
// shell plugs in a mixer.

#include <cstdint>
#include <memory>

#include "engine/assets/AssetTypes.h"

namespace engine {

// One sound of one source: its clip, or one of its one-shots. Never reused within a session.
using VoiceId = std::uint32_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Opens the output device; false when there is none (the game then plays silently).
  virtual bool Open() = 0;
  // Starts `clip` on `voice` from its beginning. `volume` is 0..1 with the master volume applied.
  virtual void Play(VoiceId voice, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
  // Ends the voice; its id is not used again.
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;  // 0..1, master volume applied
  // Once per frame, after every source has advanced.
  virtual void Update() = 0;
};

}  // namespace engine
