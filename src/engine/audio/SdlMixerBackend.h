#pragma once
// The audio backend that is heard: voices mix through SDL2_mixer, one mixer channel per voice.
// Machines without a sound card fall back to SDL's silent driver, so the game runs the same with
// or without speakers. A backend that could not open at all ignores every call.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class Log;

class SdlMixerBackend : public AudioBackend {
 public:
  SdlMixerBackend() = default;
  // Reports the fallback to the silent driver and open failures to `log`.
  explicit SdlMixerBackend(Log& log) : log_(&log) {}
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  // Opens the mixer at 22050 Hz, stereo, 16-bit. When no driver was chosen (SDL_AUDIODRIVER) and
  // the default device fails, it retries on the silent "dummy" driver. Calling it again is harmless.
  bool Open() override;
  // Halts every voice, frees the converted clips and closes the device.
  void Close();

  void Play(VoiceId voice, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  // Drops converted clips whose asset is gone and that no voice still plays.
  void Update() override;

  bool isOpen() const { return open_; }
  // The SDL driver in use ("alsa", "dummy", "disk", ...), empty when closed.
  const std::string& driver() const { return driver_; }
  int frequency() const { return frequency_; }  // Hz of the mixed output
  int channels() const { return channels_; }    // of the mixed output
  size_t voiceCount() const { return voices_.size(); }
  // Whether a voice plays on the music stream (a long encoded clip, decoded as it plays).
  bool streaming() const { return stream_ != nullptr; }

 private:
  // A clip converted to the device's format. The chunk points into `bytes`, or owns its samples
  // when the mixer decoded an encoded clip itself.
  struct CachedClip {
    std::weak_ptr<AudioClip> clip;
    std::vector<std::uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;
  };

  bool TryOpen();
  void Info(const std::string& message);
  void Warning(const std::string& message);
  Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
  bool Convert(const AudioClip& clip, std::vector<std::uint8_t>& out) const;
  void FreeCached(CachedClip& cached);
  int FreeChannel();
  // Plays a long encoded clip on the music stream; false (nothing started) when it is not one or
  // the stream is taken.
  bool PlayStream(const std::shared_ptr<AudioClip>& clip, float volume, bool loop);
  void StopStream();
  // The voice's mixer channel, kStreamChannel for the music stream, or -1 (unknown voice, or a
  // clip without samples).
  int ChannelOf(VoiceId voice) const;

  Log* log_ = nullptr;
  bool open_ = false;
  std::string driver_;
  int frequency_ = 0;
  int channels_ = 0;
  std::uint16_t format_ = 0;
  std::map<const AudioClip*, CachedClip> cache_;
  std::map<VoiceId, int> voices_;  // voice -> mixer channel, -1 when it plays nothing
  std::vector<bool> channelUsed_;
  static constexpr int kStreamChannel = -2;
  Mix_Music* stream_ = nullptr;  // the voice on the music stream, if any
  std::shared_ptr<AudioClip>
      streamClip_;  // whose bytes it reads  // by a live voice; a channel is only reused once its voice stopped
};

}  // namespace engine
