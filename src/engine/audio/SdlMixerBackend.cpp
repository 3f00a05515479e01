#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Hz: the rate every clip of the game is made at (synthesised and spoken), so nothing is resampled
// and a clip decoded for the device takes twice its samples (stereo), not four times.
constexpr int kFrequency = 22050;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;  // per mixing pass: about 23 ms of latency
constexpr int kInitialVoices = 16;
// An encoded clip this long or longer (the music) streams through the mixer's one music stream,
// decoded as it plays, rather than being decoded whole; when that stream is taken it is decoded.
constexpr float kStreamSeconds = 10.0f;

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Sets an SDL hint for one scope and puts the old value back: the silent driver is a fallback of
// this backend, not a choice for the rest of the program.
class ScopedHint {
 public:
  ScopedHint(const char* name, const char* value) : name_(name) {
    if (const char* old = SDL_GetHint(name)) old_ = old, hadOld_ = true;
    SDL_SetHint(name, value);
  }
  ~ScopedHint() {
    if (hadOld_)
      SDL_SetHint(name_, old_.c_str());
    else
      SDL_ResetHint(name_);
  }
  ScopedHint(const ScopedHint&) = delete;
  ScopedHint& operator=(const ScopedHint&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool hadOld_ = false;
};

}  // namespace

SdlMixerBackend::~SdlMixerBackend() { Close(); }

void SdlMixerBackend::Info(const std::string& message) {
  if (log_) log_->Info(message);
}

void SdlMixerBackend::Warning(const std::string& message) {
  if (log_) log_->Warning(message);
}

bool SdlMixerBackend::TryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kChunkFrames) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

bool SdlMixerBackend::Open() {
  if (open_) return true;
  bool opened = TryOpen();
  const char* chosen = std::getenv("SDL_AUDIODRIVER");
  // A driver the player chose is kept even when it fails; only SDL's own pick falls back.
  if (!opened && (chosen == nullptr || *chosen == '\0')) {
    ScopedHint hint(SDL_HINT_AUDIODRIVER, "dummy");
    opened = TryOpen();
    if (opened) Info("audio: no sound device, using the silent driver");
  }
  if (!opened) {
    Warning(std::string("audio: cannot open the mixer: ") + Mix_GetError());
    return false;
  }
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  frequency_ = frequency;
  channels_ = channels;
  format_ = format;
  const char* driver = SDL_GetCurrentAudioDriver();
  driver_ = driver ? driver : "";
  channelUsed_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialVoices)), false);
  open_ = true;
  return true;
}

void SdlMixerBackend::Close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  StopStream();
  for (auto& [key, cached] : cache_) FreeCached(cached);
  cache_.clear();
  voices_.clear();
  channelUsed_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
  driver_.clear();
  frequency_ = channels_ = 0;
}

bool SdlMixerBackend::Convert(const AudioClip& clip, std::vector<std::uint8_t>& out) const {
  if (clip.channels <= 0 || clip.frequency <= 0) return false;
  const size_t frames = clip.samples.size() / static_cast<size_t>(clip.channels);
  const size_t bytes = frames * static_cast<size_t>(clip.channels) * sizeof(std::int16_t);
  if (bytes == 0) return false;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.frequency, format_,
                        static_cast<Uint8>(channels_), frequency_) < 0)
    return false;
  cvt.len = static_cast<int>(bytes);
  out.assign(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)), 0);
  std::memcpy(out.data(), clip.samples.data(), bytes);
  if (cvt.needed) {
    cvt.buf = out.data();
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    out.resize(static_cast<size_t>(cvt.len_cvt));
  } else {
    out.resize(bytes);
  }
  return !out.empty();
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
  // A placeholder has neither: it is silent, timed by the source.
  if (!clip || (clip->samples.empty() && clip->encoded.empty())) return nullptr;
  auto it = cache_.find(clip.get());
  // The same address may belong to a new clip once the old one was released.
  if (it != cache_.end() && it->second.clip.lock() == clip) return it->second.chunk;
  if (it != cache_.end()) {
    FreeCached(it->second);
    cache_.erase(it);
  }
  CachedClip cached;
  cached.clip = clip;
  if (clip->samples.empty()) {
    // An Ogg Vorbis clip: the mixer decodes it straight into the device's format.
    cached.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->encoded.data(), static_cast<int>(clip->encoded.size())), 1);
    if (!cached.chunk) {
      Warning("audio: cannot decode clip '" + clip->name + "' (" + Mix_GetError() + "); it plays silently");
      return nullptr;
    }
    return cache_.emplace(clip.get(), std::move(cached)).first->second.chunk;
  }
  if (!Convert(*clip, cached.bytes)) {
    Warning("audio: cannot convert clip '" + clip->name + "'; it plays silently");
    return nullptr;
  }
  cached.chunk = Mix_QuickLoad_RAW(cached.bytes.data(), static_cast<Uint32>(cached.bytes.size()));
  if (!cached.chunk) return nullptr;
  // Moving the vector keeps its heap buffer, so the chunk still points into it.
  return cache_.emplace(clip.get(), std::move(cached)).first->second.chunk;
}

void SdlMixerBackend::FreeCached(CachedClip& cached) {
  if (cached.chunk) Mix_FreeChunk(cached.chunk);  // halts any channel still playing it
  cached.chunk = nullptr;
}

int SdlMixerBackend::FreeChannel() {
  auto it = std::find(channelUsed_.begin(), channelUsed_.end(), false);
  if (it != channelUsed_.end()) return static_cast<int>(it - channelUsed_.begin());
  const int first = static_cast<int>(channelUsed_.size());
  channelUsed_.resize(static_cast<size_t>(Mix_AllocateChannels(std::max(first * 2, kInitialVoices))), false);
  return first < static_cast<int>(channelUsed_.size()) ? first : -1;
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? -1 : it->second;
}

bool SdlMixerBackend::PlayStream(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (stream_ != nullptr || !clip || !clip->samples.empty() || clip->encoded.empty() || clip->length < kStreamSeconds)
    return false;
  // The stream reads the clip's bytes as it plays; the clip is held until it stops.
  stream_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(clip->encoded.data(), static_cast<int>(clip->encoded.size())), 1);
  if (stream_ == nullptr) return false;
  Mix_VolumeMusic(MixerVolume(volume));
  if (Mix_PlayMusic(stream_, loop ? -1 : 1) != 0) {
    StopStream();
    return false;
  }
  streamClip_ = clip;
  return true;
}

void SdlMixerBackend::StopStream() {
  if (stream_ == nullptr) return;
  Mix_HaltMusic();
  Mix_FreeMusic(stream_);
  stream_ = nullptr;
  streamClip_.reset();
}

void SdlMixerBackend::Play(VoiceId voice, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!open_) return;
  Stop(voice);
  if (PlayStream(clip, volume, loop)) {
    voices_[voice] = kStreamChannel;
    return;
  }
  int channel = -1;
  if (Mix_Chunk* chunk = ChunkFor(clip)) {
    channel = FreeChannel();
    if (channel >= 0) {
      Mix_Volume(channel, MixerVolume(volume));
      if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        channel = -1;
      else
        channelUsed_[static_cast<size_t>(channel)] = true;
    }
  }
  voices_[voice] = channel;
}

void SdlMixerBackend::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second == kStreamChannel) StopStream();
  if (it->second >= 0) {
    Mix_HaltChannel(it->second);
    channelUsed_[static_cast<size_t>(it->second)] = false;
  }
  voices_.erase(it);
}

void SdlMixerBackend::Pause(VoiceId voice) {
  if (int channel = ChannelOf(voice); open_ && channel >= 0) Mix_Pause(channel);
  if (open_ && ChannelOf(voice) == kStreamChannel) Mix_PauseMusic();
}

void SdlMixerBackend::Resume(VoiceId voice) {
  if (int channel = ChannelOf(voice); open_ && channel >= 0) Mix_Resume(channel);
  if (open_ && ChannelOf(voice) == kStreamChannel) Mix_ResumeMusic();
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
  if (int channel = ChannelOf(voice); open_ && channel >= 0) Mix_Volume(channel, MixerVolume(volume));
  if (open_ && ChannelOf(voice) == kStreamChannel) Mix_VolumeMusic(MixerVolume(volume));
}

void SdlMixerBackend::Update() {
  // A live voice holds its clip, so a released clip is played by nobody.
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.clip.expired()) {
      FreeCached(it->second);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
