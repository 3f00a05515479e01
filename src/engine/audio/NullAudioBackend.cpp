/*
 * Keeps a map from voice id to the state last told: Play adds an entry, Stop erases it and the
 * calls between change it in place, while counters tally the Play and Update calls.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

bool NullAudioBackend::Open() {
  open_ = true;
  return true;
}

void NullAudioBackend::Play(VoiceId voice, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  voices_[voice] = Voice{clip, volume, loop, false};
  ++playCount_;
}

void NullAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

void NullAudioBackend::Pause(VoiceId voice) {
  // An id that is unknown or already stopped is ignored; find, unlike operator[], does not create
  // an entry for it.
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void NullAudioBackend::Resume(VoiceId voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::Update() { ++updateCount_; }

const NullAudioBackend::Voice* NullAudioBackend::voice(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace engine
