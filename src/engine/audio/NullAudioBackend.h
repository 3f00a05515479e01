#pragma once
// An audio backend without a sound card: it remembers what would be heard, so tests and headless
// runs can ask which voices play, how loud and whether they loop.

#include <cstddef>
#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool paused = false;
  };

  bool Open() override;
  void Play(VoiceId voice, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Update() override;

  bool isOpen() const { return open_; }
  // The voice as last told, or nullptr once it stopped.
  const Voice* voice(VoiceId id) const;
  const std::map<VoiceId, Voice>& voices() const { return voices_; }
  // Voices started and not stopped, paused or not.
  size_t voiceCount() const { return voices_.size(); }
  // Play calls since the backend was made (each one-shot counts).
  int playCount() const { return playCount_; }
  int updateCount() const { return updateCount_; }

 private:
  std::map<VoiceId, Voice> voices_;
  bool open_ = false;
  int playCount_ = 0;
  int updateCount_ = 0;
};

}  // namespace engine
