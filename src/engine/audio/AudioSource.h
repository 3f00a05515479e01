#pragma once
// A component that plays a clip: voice lines, engine hum, door chimes. It plays in real time, so
// pausing the game (time scale 0) does not stop it; the listener's pause (AudioSystem::SetPaused)
// does. A non-looping clip ends by itself once its length has played (faster with a higher pitch).

#include <memory>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class Registry;

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;  // 0..1, times the master volume
  float pitch = 1.0f;   // playback rate: 2 plays an octave up and ends in half the time; 0 holds still
  bool loop = false;
  bool mute = false;        // keeps playing, silently
  bool playOnAwake = true;  // plays the clip each time the source becomes enabled
  bool ignoreListenerPause = false;
  float time = 0.0f;  // seconds into the clip; set it to move the play position

  // Plays the clip from the start (from `time` if the source was stopped and `time` was set).
  // A disabled source does not play.
  void Play();
  // Stops the clip and every one-shot; the position goes back to the start.
  void Stop();
  // Holds the clip and the one-shots where they are; UnPause goes on from there.
  void Pause();
  void UnPause();
  // Plays `clip` once over whatever plays, at volume x volumeScale; the source's own clip is kept.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

  // The clip or a one-shot is sounding (false while paused by Pause).
  bool isPlaying() const;
  bool isPaused() const { return playback_.paused; }

  void OnEnable() override;
  void OnDisable() override;

  // Called by the AudioSystem once per frame with the frame's real time.
  void Advance(float realSeconds, bool listenerPaused);
  void ApplyListenerPause(bool paused);

  static void Register(Registry& registry);

 private:
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1.0f;
    float time = 0.0f;
    float sentVolume = -1.0f;  // last volume the backend was told
  };
  // What is playing. A copy of the component (Instantiate) starts silent.
  struct Playback {
    Playback() = default;
    Playback(const Playback&) {}
    Playback& operator=(const Playback&) { return *this; }
    bool playing = false;  // the source's own clip
    bool paused = false;
    Voice main;
    std::vector<Voice> oneShots;
  };

  float EffectiveVolume(const Voice& voice) const;
  void SendVolume(Voice& voice);
  void StopMain();
  bool Heard() const;  // not held by the listener's pause

  Playback playback_;
};

}  // namespace engine
