#pragma once
// Audio sources, the listener's pause and the master volume, over a backend (null by default).
// Sources advance here once per frame, after LateUpdate, in real time: a paused game (time scale
// 0) still finishes its voice lines and button clicks.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioListener;
class AudioSource;
class Engine;

class AudioSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Replaces the backend (the windowed shell's mixer) and opens it. Call it before anything plays:
  // voices already started on the old backend are not carried over.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  // 0..1; the device's own setting (engine.device().masterVolume), so the settings screen and the
  // platform layer share one value. Applied to every voice at the next Update.
  float masterVolume() const;
  void SetMasterVolume(float volume);

  // The listener's pause: every source stops advancing and falls silent, except those that ignore
  // it (the pause menu's own clicks). Sources keep their place and go on when it is lifted.
  bool paused() const { return paused_; }
  void SetPaused(bool paused);

  // Every enabled source on an active object, in the order they were enabled.
  std::vector<AudioSource*> sources() const;
  // The enabled listener, or nullptr when the scene has none.
  AudioListener* listener() const;

  // Advances every source by this frame's real time.
  void Update();

  // Called by AudioSource.
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  VoiceId NewVoice() { return nextVoice_++; }

 private:
  Engine& engine_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Ref<AudioSource>> sources_;
  bool paused_ = false;
  VoiceId nextVoice_ = 1;
};

}  // namespace engine
