/*
 * Keeps a clock for the main clip and one for each one-shot, and tells the backend when a voice
 * starts, stops, is held, resumes or changes volume. Play and PlayOneShot take a fresh voice id
 * from the AudioSystem; Advance then moves the clocks and ends voices whose clip length has
 * passed. Two holds exist side by side, the source's own Pause and the listener's pause, and a
 * voice is resumed only when neither applies. Enabling registers the source with the system, and
 * disabling stops its voices before unregistering it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/math/Math.h"

namespace engine {

float AudioSource::EffectiveVolume(const Voice& voice) const {
  if (mute) return 0.0f;
  // The source's part and the master are clamped separately: volume 0.8 with scale 2 gives 1.6,
  // clamped to 1, and a master of 0.5 then yields 0.5.
  return math::Clamp01(volume * voice.volumeScale) * math::Clamp01(engine().audio().masterVolume());
}

void AudioSource::SendVolume(Voice& voice) {
  const float v = EffectiveVolume(voice);
  // Unchanged inputs give exactly the same float, so a plain comparison is enough to spare the
  // backend a call every frame.
  if (v == voice.sentVolume) return;
  voice.sentVolume = v;
  engine().audio().backend().SetVolume(voice.id, v);
}

bool AudioSource::Heard() const { return ignoreListenerPause || !engine().audio().paused(); }

bool AudioSource::isPlaying() const { return !playback_.paused && (playback_.playing || !playback_.oneShots.empty()); }

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;  // as in common engines, a disabled source stays silent
  AudioSystem& audio = engine().audio();
  if (playback_.playing) {
    audio.backend().Stop(playback_.main.id);
    playback_.playing = false;
    // Rewound only on a restart; for a stopped source the `time` set by code survives to the range
    // check below.
    time = 0.0f;
  }
  // The old main voice is already marked as not playing, so UnPause resumes only the one-shots.
  if (playback_.paused) UnPause();  // Play restarts a held source; its one-shots go on too
  if (!clip) return;
  if (time < 0.0f || time >= clip->length) time = 0.0f;
  playback_.main = Voice{audio.NewVoice(), clip, 1.0f, 0.0f, -1.0f};
  playback_.main.sentVolume = EffectiveVolume(playback_.main);
  audio.backend().Play(playback_.main.id, clip, playback_.main.sentVolume, loop);
  // A voice started during the listener's pause is held at once; ApplyListenerPause resumes it
  // when that pause lifts.
  if (!Heard()) audio.backend().Pause(playback_.main.id);
  playback_.playing = true;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!isActiveAndEnabled()) return;
  if (!oneShot) {
    engine().log().Warning("AudioSource on '" + gameObject().Path() + "': PlayOneShot without a clip");
    return;
  }
  AudioSystem& audio = engine().audio();
  Voice voice{audio.NewVoice(), std::move(oneShot), volumeScale, 0.0f, -1.0f};
  voice.sentVolume = EffectiveVolume(voice);
  audio.backend().Play(voice.id, voice.clip, voice.sentVolume, false);
  // A held source holds its new one-shots too, until UnPause.
  if (playback_.paused || !Heard()) audio.backend().Pause(voice.id);
  playback_.oneShots.push_back(std::move(voice));
}

void AudioSource::Stop() {
  // Reset before the early return, so Stop also clears a `time` set on an idle source.
  time = 0.0f;
  playback_.paused = false;
  if (!playback_.playing && playback_.oneShots.empty()) return;
  AudioBackend& backend = engine().audio().backend();
  if (playback_.playing) backend.Stop(playback_.main.id);
  for (const Voice& v : playback_.oneShots) backend.Stop(v.id);
  playback_.oneShots.clear();
  playback_.playing = false;
}

void AudioSource::StopMain() {
  engine().audio().backend().Stop(playback_.main.id);
  playback_.playing = false;
  time = 0.0f;
}

void AudioSource::Pause() {
  // An idle source ignores Pause, so a one-shot started later is not held by it.
  if (playback_.paused || (!playback_.playing && playback_.oneShots.empty())) return;
  playback_.paused = true;
  if (!Heard()) return;  // already held by the listener's pause
  AudioBackend& backend = engine().audio().backend();
  if (playback_.playing) backend.Pause(playback_.main.id);
  for (const Voice& v : playback_.oneShots) backend.Pause(v.id);
}

void AudioSource::UnPause() {
  if (!playback_.paused) return;
  playback_.paused = false;
  if (!Heard()) return;  // the listener's pause still holds it
  AudioBackend& backend = engine().audio().backend();
  if (playback_.playing) backend.Resume(playback_.main.id);
  for (const Voice& v : playback_.oneShots) backend.Resume(v.id);
}

void AudioSource::ApplyListenerPause(bool paused) {
  if (ignoreListenerPause || playback_.paused) return;  // a source held by Pause stays held
  AudioBackend& backend = engine().audio().backend();
  auto apply = [&](VoiceId id) { paused ? backend.Pause(id) : backend.Resume(id); };
  if (playback_.playing) apply(playback_.main.id);
  for (const Voice& v : playback_.oneShots) apply(v.id);
}

void AudioSource::Advance(float realSeconds, bool listenerPaused) {
  if (playback_.paused || (listenerPaused && !ignoreListenerPause)) return;
  // A negative pitch counts as 0, so the clocks never run backwards.
  const float step = realSeconds * std::max(pitch, 0.0f);
  if (playback_.playing) {
    // The clip that was started counts, even if the field has been changed since.
    const float length = playback_.main.clip->length;
    time += step;
    if (time >= length) {
      // A loop keeps the overshoot: at length 2 and time 2.3 it goes on from 0.3. A clip of length
      // 0 is stopped even when looping, as fmod by zero would make `time` NaN.
      if (loop && length > 0.0f)
        time = std::fmod(time, length);
      else
        StopMain();
    }
    // Checked again because StopMain may just have ended the voice.
    if (playback_.playing) SendVolume(playback_.main);
  }
  AudioBackend& backend = engine().audio().backend();
  for (Voice& v : playback_.oneShots) {
    v.time += step;
    if (v.time >= v.clip->length)
      backend.Stop(v.id);
    else
      SendVolume(v);
  }
  // Removal waits until the loop is done, so the vector does not change while it is walked; the
  // same test picks exactly the voices stopped above.
  std::erase_if(playback_.oneShots, [](const Voice& v) { return v.time >= v.clip->length; });
}

void AudioSource::OnEnable() {
  engine().audio().Register(*this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  engine().audio().Unregister(*this);
}

void AudioSource::Register(Registry& registry) {
  registry.Add<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
      .Field("time", &AudioSource::time)
      .Op("Play", &AudioSource::Play)
      .Op("Stop", &AudioSource::Stop)
      .Op("Pause", &AudioSource::Pause)
      .Op("UnPause", &AudioSource::UnPause)
      .Op("PlayOneShot", &AudioSource::PlayOneShot);  // (clip name, volume scale)
}

}  // namespace engine
