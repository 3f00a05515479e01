/*
 * Drives the sources once per frame: Update advances each live one by the unscaled frame time,
 * drops references that have become null and then updates the backend. Sources add and remove
 * themselves through Register and Unregister, while the pause flag and the voice id counter kept
 * here are shared by all of them.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/platform/Device.h"

namespace engine {

// The null backend is opened at once, so backend() can be used before SetBackend is called.
AudioSystem::AudioSystem(Engine& engine) : engine_(engine), backend_(std::make_unique<NullAudioBackend>()) {
  backend_->Open();
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // A null argument brings back the silent backend, so `backend_` is never empty. One that fails
  // to open stays in place and still receives calls.
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  if (!backend_->Open()) engine_.log().Warning("audio: no output device; the game plays silently");
}

float AudioSystem::masterVolume() const { return engine_.device().masterVolume; }
void AudioSystem::SetMasterVolume(float volume) { engine_.device().masterVolume = math::Clamp01(volume); }

void AudioSystem::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  for (AudioSource* source : sources()) source->ApplyListenerPause(paused);
}

std::vector<AudioSource*> AudioSystem::sources() const {
  std::vector<AudioSource*> live;
  for (const auto& ref : sources_)
    if (AudioSource* s = ref.Get()) live.push_back(s);
  return live;
}

AudioListener* AudioSystem::listener() const {
  for (AudioListener* l : engine_.world().FindObjectsOfType<AudioListener>())
    if (l->enabled()) return l;
  return nullptr;
}

void AudioSystem::Update() {
  const float seconds = engine_.time().unscaledDeltaTime();
  // A source may stop, start or disable others from here on; work on a copy of the list.
  for (AudioSource* source : sources()) source->Advance(seconds, paused_);
  std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
  backend_->Update();
}

void AudioSystem::Register(AudioSource& source) {
  // A source listed twice would advance twice per frame and end its clips in half the time.
  for (const auto& ref : sources_)
    if (ref.Get() == &source) return;
  sources_.emplace_back(source);
}

void AudioSystem::Unregister(AudioSource& source) {
  std::erase_if(sources_, [&](const Ref<AudioSource>& r) { return !r || r.Get() == &source; });
}

}  // namespace engine
