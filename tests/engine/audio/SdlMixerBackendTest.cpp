#include "engine/audio/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/OggDecoder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "support/OggFiles.h"
#include "support/TestEngine.h"
#include "synth/dsp/WavWriter.h"

using namespace engine;

namespace {

// Sets (or, with nullptr, removes) an environment variable for one test; the old value comes back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// `seconds` of a 440 Hz sine at half of full scale, 22050 Hz mono: the device runs at another
// rate and channel count, so the backend has to convert it.
std::shared_ptr<AudioClip> Sine(float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "sine";
  clip->length = seconds;
  clip->frequency = 22050;
  clip->channels = 1;
  const int frames = static_cast<int>(seconds * static_cast<float>(clip->frequency));
  for (int i = 0; i < frames; ++i)
    clip->samples.push_back(
        static_cast<std::int16_t>(16384.0 * std::sin(2.0 * std::numbers::pi * 440.0 * i / clip->frequency)));
  return clip;
}

// The test's sine as a .wav file, encoded the way the build encodes the game's clips; null when
// the build found no encoder.
std::shared_ptr<AudioClip> EncodedSine(float seconds) {
  const std::shared_ptr<AudioClip> sine = Sine(seconds);
  synth::Signal signal;
  for (std::int16_t sample : sine->samples) signal.push_back(static_cast<float>(sample) / 32768.0f);
  auto clip = std::make_shared<AudioClip>();
  std::string error;
  if (!ReadOggVorbis(testing_support::EncodeOgg(synth::EncodeWav(signal, sine->frequency)), *clip, error))
    return nullptr;
  clip->name = "encoded sine";
  return clip;
}

std::shared_ptr<AudioClip> Placeholder(float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "missing";
  clip->length = seconds;
  clip->placeholder = true;
  return clip;
}

constexpr int kLoud = 12000;  // the sine peaks at 16384; conversion may round it a little

// The SDL "disk" driver writes the mixed output to a raw file, a few times faster than real time.
struct DiskOutput {
  testing_support::TempFolder folder;
  std::string file = folder.path() + "/mix.raw";
  ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
  ScopedEnv path{"SDL_DISKAUDIOFILE", file.c_str()};
  ScopedEnv delay{"SDL_DISKAUDIODELAY", "1"};  // ms between passes of 1024 frames

  size_t size() const {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(file, ec);
    return ec ? 0 : static_cast<size_t>(bytes);
  }
  // Interleaved 16-bit samples from byte `from` (a whole stereo frame) to what has reached the file.
  std::vector<std::int16_t> Samples(size_t from = 0) const {
    const size_t bytes = size();
    if (bytes <= from) return {};
    std::vector<std::int16_t> samples((bytes - from) / 4 * 2);
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from - from % 4));
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    samples.resize(static_cast<size_t>(in.gcount()) / 2);
    return samples;
  }
};

int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// An engine whose audio goes through the mixer to the disk driver, and one silent speaker.
struct MixerFixture {
  DiskOutput out;
  testing_support::TestEngine e;
  SdlMixerBackend* backend = nullptr;
  AudioSource* source = nullptr;

  MixerFixture() {
    auto mixer = std::make_unique<SdlMixerBackend>(e->log());
    backend = mixer.get();
    e->audio().SetBackend(std::move(mixer));
    source = &e->world().CreateObject("Speaker").AddComponent<AudioSource>();
    source->playOnAwake = false;
  }
  size_t BytesOf(double seconds) const {
    return static_cast<size_t>(seconds * backend->frequency()) * static_cast<size_t>(backend->channels()) * 2;
  }
  // Lets the mixer write `seconds` more of output, running frames of 1 ms meanwhile: the sources
  // advance slower than the disk driver writes, so the model never ends a clip before it is mixed.
  void Let(double seconds) {
    const size_t target = out.size() + BytesOf(seconds);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (out.size() < target && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      e->RunFrames(1, 0.001f);
    }
    ASSERT_GE(out.size(), target) << "the disk driver stopped writing";
  }
  // The peak of the next `seconds` of output, skipping what was mixed before the last change.
  int PeakOfNext(double seconds) {
    const size_t from = out.size() + BytesOf(0.15);
    Let(0.15 + seconds);
    return Peak(out.Samples(from));
  }
};

struct OneShotCase {
  const char* name;
  std::shared_ptr<AudioClip> clip;
  float volume;
  bool heard;
};

}  // namespace

TEST(SdlMixerBackend, PlaysAClipToTheDeviceOnlyWhenItHasSamplesAndVolume) {
  const OneShotCase cases[] = {
      {"a sine at full volume", Sine(0.5f), 1.0f, true},
      {"a sine at volume 0", Sine(0.5f), 0.0f, false},
      {"a placeholder without samples", Placeholder(0.5f), 1.0f, false},
  };
  for (const OneShotCase& c : cases) {
    SCOPED_TRACE(c.name);
    MixerFixture f;
    ASSERT_TRUE(f.backend->isOpen());
    ASSERT_EQ(f.backend->driver(), "disk");
    f.source->clip = c.clip;
    f.source->volume = c.volume;
    f.source->Play();
    f.Let(0.7);
    EXPECT_TRUE(f.source->isPlaying()) << "the source keeps the clip's own timing";
    const int rate = f.backend->frequency();  // Hz
    f.backend->Close();
    const std::vector<std::int16_t> samples = f.out.Samples();
    if (!c.heard) {
      EXPECT_EQ(Peak(samples), 0);
      continue;
    }
    // Both device channels carry the mono clip, for its whole length at the device's rate.
    std::vector<std::int16_t> left, right;
    for (size_t i = 0; i + 1 < samples.size(); i += 2) left.push_back(samples[i]), right.push_back(samples[i + 1]);
    EXPECT_GT(Peak(left), kLoud);
    EXPECT_GT(Peak(right), kLoud);
    const auto first = std::find_if(left.begin(), left.end(), [](std::int16_t s) { return s != 0; });
    const auto last = std::find_if(left.rbegin(), left.rend(), [](std::int16_t s) { return s != 0; });
    const double sounded = static_cast<double>(last.base() - first) / rate;
    EXPECT_NEAR(sounded, 0.5, 0.02) << "a clip at another rate must be resampled, not played faster";
  }
}

TEST(SdlMixerBackend, AnOggVorbisClipIsDecodedByTheMixerAndHeardForItsLength) {
  if (!testing_support::HaveOggEncoder()) GTEST_SKIP() << "the build found no oggenc";
  const std::shared_ptr<AudioClip> clip = EncodedSine(0.5f);
  ASSERT_NE(clip, nullptr);
  MixerFixture f;
  ASSERT_EQ(f.backend->driver(), "disk");
  f.source->clip = clip;
  f.source->Play();
  f.Let(0.7);
  const int rate = f.backend->frequency();
  f.backend->Close();
  std::vector<std::int16_t> left;
  const std::vector<std::int16_t> samples = f.out.Samples();
  for (size_t i = 0; i + 1 < samples.size(); i += 2) left.push_back(samples[i]);
  EXPECT_GT(Peak(left), kLoud);
  const auto first = std::find_if(left.begin(), left.end(), [](std::int16_t s) { return s != 0; });
  const auto last = std::find_if(left.rbegin(), left.rend(), [](std::int16_t s) { return s != 0; });
  EXPECT_NEAR(static_cast<double>(last.base() - first) / rate, 0.5, 0.02);
}

TEST(SdlMixerBackend, ALongEncodedClipStreamsAndFollowsPauseVolumeAndStopWhileASecondOneStillPlays) {
  if (!testing_support::HaveOggEncoder()) GTEST_SKIP() << "the build found no oggenc";
  const std::shared_ptr<AudioClip> music = EncodedSine(10.5f);
  ASSERT_NE(music, nullptr);
  MixerFixture f;
  ASSERT_EQ(f.backend->driver(), "disk");
  f.source->clip = music;
  f.source->loop = true;
  f.source->Play();
  EXPECT_TRUE(f.backend->streaming());
  EXPECT_GT(f.PeakOfNext(0.2), kLoud) << "streamed";
  f.source->Pause();
  EXPECT_EQ(f.PeakOfNext(0.2), 0) << "paused";
  f.source->UnPause();
  EXPECT_GT(f.PeakOfNext(0.2), kLoud) << "resumed";
  f.source->volume = 0.0f;
  f.e->RunFrames(1, 0.001f);
  EXPECT_EQ(f.PeakOfNext(0.2), 0) << "at volume 0";
  // The stream is taken: a second long clip is decoded whole and heard all the same.
  AudioSource& second = f.e->world().CreateObject("Second").AddComponent<AudioSource>();
  second.playOnAwake = false;
  second.clip = music;
  second.Play();
  EXPECT_GT(f.PeakOfNext(0.2), kLoud) << "the second voice";
  EXPECT_EQ(f.backend->voiceCount(), 2u);
  second.Stop();
  f.source->volume = 1.0f;
  f.e->RunFrames(1, 0.001f);
  EXPECT_GT(f.PeakOfNext(0.2), kLoud) << "the stream again at full volume";
  f.source->Stop();
  EXPECT_EQ(f.PeakOfNext(0.2), 0) << "stopped";
  EXPECT_EQ(f.backend->voiceCount(), 0u);
  EXPECT_FALSE(f.backend->streaming());
}

TEST(SdlMixerBackend, LoopingVoiceFollowsPauseVolumeAndStop) {
  MixerFixture f;
  ASSERT_TRUE(f.backend->isOpen());
  f.source->clip = Sine(0.05f);
  f.source->loop = true;
  f.source->Play();
  EXPECT_GT(f.PeakOfNext(0.3), kLoud) << "the loop goes on past the clip's length";
  f.source->Pause();
  EXPECT_EQ(f.PeakOfNext(0.2), 0) << "paused";
  f.source->UnPause();
  EXPECT_GT(f.PeakOfNext(0.2), kLoud) << "resumed";
  f.source->volume = 0.0f;
  f.e->RunFrames(1, 0.001f);  // the source tells the backend its new volume when it advances
  EXPECT_EQ(f.PeakOfNext(0.2), 0) << "volume 0";
  f.source->volume = 1.0f;
  f.e->RunFrames(1, 0.001f);
  EXPECT_GT(f.PeakOfNext(0.2), kLoud) << "volume back up";
  f.source->Stop();
  EXPECT_EQ(f.PeakOfNext(0.2), 0) << "stopped";
  EXPECT_EQ(f.backend->voiceCount(), 0u);
}

TEST(SdlMixerBackend, UnknownDriverLeavesTheBackendClosedAndEveryCallHarmless) {
  ScopedEnv driver("SDL_AUDIODRIVER", "nosuchdriver");
  Log log;
  SdlMixerBackend backend(log);
  EXPECT_FALSE(backend.Open()) << "a driver the player chose is not replaced by the silent one";
  EXPECT_FALSE(backend.isOpen());
  EXPECT_TRUE(log.Contains("cannot open the mixer"));
  backend.Play(1, Sine(0.1f), 1.0f, true);
  backend.SetVolume(1, 0.5f);
  backend.Pause(1);
  backend.Resume(1);
  backend.Update();
  backend.Stop(1);
  backend.Close();
  EXPECT_EQ(backend.voiceCount(), 0u);

  // Installed in the engine, the game goes on silently with the model's timing.
  testing_support::TestEngine e;
  e->audio().SetBackend(std::make_unique<SdlMixerBackend>());
  EXPECT_TRUE(e->log().Contains("no output device"));
  auto& source = e->world().CreateObject("Speaker").AddComponent<AudioSource>();
  source.clip = Sine(0.5f);
  source.Play();
  e.Frames(6);
  EXPECT_TRUE(source.isPlaying());
  e.Frames(30);
  EXPECT_FALSE(source.isPlaying());
}

TEST(SdlMixerBackend, FallsBackToTheSilentDriverWhenTheDefaultDeviceFails) {
  ScopedEnv driver("SDL_AUDIODRIVER", nullptr);
  Log log;
  SdlMixerBackend backend(log);
  ASSERT_TRUE(backend.Open());
  if (backend.driver() != "dummy") GTEST_SKIP() << "this machine has a sound device (" << backend.driver() << ")";
  const auto& lines = log.history();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const auto& line) { return line.second.find("silent driver") != std::string::npos; }),
            1);
  backend.Play(1, Sine(0.1f), 1.0f, false);
  EXPECT_EQ(backend.voiceCount(), 1u);
  backend.Close();
  EXPECT_FALSE(backend.isOpen());
}
