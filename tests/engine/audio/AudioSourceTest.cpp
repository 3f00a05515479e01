/*
 * Runs audio sources frame by frame over the null backend and checks both sides: what the source
 * reports (isPlaying, time) and which voices the backend holds. The clips carry a name and a
 * length but no samples, so the length alone decides when a sound ends. Tests set the source's
 * fields, call Play or PlayOneShot, advance the engine by a number of frames and then look.
 * Changes made to plain fields during play are checked after a further frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->length = seconds;
  return clip;
}

// One source on one object, not yet playing, over the engine's null backend.
struct AudioFixture {
  // object is created through e, and source on object, so these members must stay in this order.
  testing_support::TestEngine e;
  GameObject& object = e->world().CreateObject("Speaker");
  AudioSource& source = AddSource(object);

  static AudioSource& AddSource(GameObject& o) {
    auto& s = o.AddComponent<AudioSource>();
    // Cleared once the component is added, so a clip set later sounds only when a test calls Play.
    // The function is static because some tests add sources to further objects.
    s.playOnAwake = false;
    return s;
  }
  // Casting to a reference throws std::bad_cast if the engine runs another backend, so no null
  // check is needed.
  NullAudioBackend& backend() { return dynamic_cast<NullAudioBackend&>(e->audio().backend()); }
  // Adding 0.5 rounds to the nearest frame: 0.9 s is 54 frames, and a quotient of 53.9999 would
  // otherwise be cut to 53.
  void Seconds(float seconds) { e->RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
};

}  // namespace

TEST(AudioSource, PlaysForTheClipLengthInRealTimeWhileTheGameIsPaused) {
  AudioFixture f;
  // At time scale 0 the game clock stands still, so the progress below can only come from real
  // time.
  f.e->time().SetTimeScale(0.0f);
  f.source.clip = Clip("chime", 1.0f);
  f.source.Play();
  f.Seconds(0.9f);
  EXPECT_TRUE(f.source.isPlaying());
  EXPECT_NEAR(f.source.time, 0.9f, 0.01f);
  EXPECT_EQ(f.backend().voiceCount(), 1u);
  f.Seconds(0.2f);
  EXPECT_FALSE(f.source.isPlaying());
  EXPECT_EQ(f.source.time, 0.0f);
  EXPECT_EQ(f.backend().voiceCount(), 0u) << "the finished voice must be stopped on the backend";
}

TEST(AudioSource, PitchScalesHowLongAClipPlays) {
  struct Case {
    float pitch;
    float seconds;  // how long a 1 s clip lasts
  };
  for (const Case c : {Case{1.0f, 1.0f}, Case{2.0f, 0.5f}, Case{0.5f, 2.0f}}) {
    AudioFixture f;
    f.source.clip = Clip("horn", 1.0f);
    f.source.pitch = c.pitch;
    f.source.Play();
    // Looks 0.05 s before and 0.05 s after the expected end. At pitch 2 that is 27 frames and then
    // 33, either side of the 30 the clip lasts.
    f.Seconds(c.seconds - 0.05f);
    EXPECT_TRUE(f.source.isPlaying()) << "pitch " << c.pitch;
    f.Seconds(0.1f);
    EXPECT_FALSE(f.source.isPlaying()) << "pitch " << c.pitch;
  }
}

TEST(AudioSource, LoopingClipKeepsPlayingAndWrapsItsTime) {
  AudioFixture f;
  f.source.clip = Clip("engine", 0.5f);
  f.source.loop = true;
  f.source.Play();
  f.Seconds(1.6f);
  EXPECT_TRUE(f.source.isPlaying());
  // 1.6 s in a 0.5 s clip is three full rounds and 0.1 s more.
  EXPECT_NEAR(f.source.time, 0.1f, 0.02f);
  const auto* voice = f.backend().voice(f.backend().voices().begin()->first);
  ASSERT_NE(voice, nullptr);
  EXPECT_TRUE(voice->loop);
}

TEST(AudioSource, PauseHoldsThePositionAndUnPauseGoesOnFromIt) {
  AudioFixture f;
  f.source.clip = Clip("voice", 2.0f);
  f.source.Play();
  f.Seconds(0.5f);
  f.source.Pause();
  EXPECT_FALSE(f.source.isPlaying());
  // A paused source doesn't count as playing, yet its voice stays on the backend, marked paused.
  EXPECT_TRUE(f.backend().voices().begin()->second.paused);
  f.Seconds(3.0f);  // longer than the clip: a held source must not run out
  EXPECT_NEAR(f.source.time, 0.5f, 0.01f);
  f.source.UnPause();
  EXPECT_TRUE(f.source.isPlaying());
  EXPECT_FALSE(f.backend().voices().begin()->second.paused);
  // 0.5 + 1.4 = 1.9 s is still inside the 2 s clip, and the 0.2 s after it passes the end. The 3 s
  // spent on hold don't count.
  f.Seconds(1.4f);
  EXPECT_TRUE(f.source.isPlaying());
  EXPECT_NEAR(f.source.time, 1.9f, 0.02f);
  f.Seconds(0.2f);
  EXPECT_FALSE(f.source.isPlaying());
}

TEST(AudioSource, PlayOneShotSoundsOverTheClipWithoutReplacingIt) {
  AudioFixture f;
  const auto music = Clip("music", 10.0f);
  f.source.clip = music;
  f.source.volume = 0.5f;
  f.source.Play();
  f.Seconds(0.5f);
  f.source.PlayOneShot(Clip("click", 0.25f), 0.5f);
  EXPECT_EQ(f.source.clip, music);
  ASSERT_EQ(f.backend().voiceCount(), 2u);
  // Relies on the newest voice being the last in voices(), after the one for the music.
  const auto& oneShot = f.backend().voices().rbegin()->second;
  EXPECT_EQ(oneShot.clip->name, "click");
  // The source's volume and the scale given to PlayOneShot multiply: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(oneShot.volume, 0.25f);
  EXPECT_FALSE(oneShot.loop);
  f.Seconds(0.3f);
  EXPECT_EQ(f.backend().voiceCount(), 1u) << "the one-shot ends after its own length";
  EXPECT_TRUE(f.source.isPlaying());
  EXPECT_NEAR(f.source.time, 0.8f, 0.02f) << "the clip went on under the one-shot";
}

TEST(AudioSource, OneShotAloneCountsAsPlayingAndStopEndsIt) {
  AudioFixture f;
  // No clip is assigned here, so isPlaying must also look at one-shots, and Stop must end them
  // along with the clip.
  f.source.PlayOneShot(Clip("beep", 1.0f));
  EXPECT_TRUE(f.source.isPlaying());
  EXPECT_EQ(f.source.clip, nullptr);
  f.source.Stop();
  EXPECT_FALSE(f.source.isPlaying());
  EXPECT_EQ(f.backend().voiceCount(), 0u);
}

TEST(AudioSource, PlayOnAwakePlaysOnEveryEnableAndDisablingStops) {
  testing_support::TestEngine e;
  GameObject& o = e->world().CreateObject("Radio");
  // The object is switched off before the source is added, so the clip can be set before the first
  // enable. playOnAwake is left at its default, which this test needs to be on.
  o.SetActive(false);
  auto& s = o.AddComponent<AudioSource>();
  s.clip = Clip("tune", 5.0f);
  EXPECT_FALSE(s.isPlaying());
  o.SetActive(true);
  EXPECT_TRUE(s.isPlaying());
  e.Frames(30);
  s.SetEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  // Disabling resets the position as well as stopping, so the next enable starts the clip from the
  // beginning.
  EXPECT_EQ(s.time, 0.0f);
  s.SetEnabled(true);
  EXPECT_TRUE(s.isPlaying());
  s.SetEnabled(false);
  s.Play();
  EXPECT_FALSE(s.isPlaying()) << "a disabled source stays silent";
}

TEST(AudioSource, VolumeMuteAndMasterVolumeReachTheBackend) {
  AudioFixture f;
  f.source.clip = Clip("hum", 5.0f);
  f.source.loop = true;
  f.source.volume = 0.8f;
  f.e->audio().SetMasterVolume(0.5f);
  f.source.Play();
  // Looks the voice up afresh on each call, so it sees the current value. It needs a voice to
  // exist, which holds here because the clip loops.
  auto volume = [&] { return f.backend().voices().begin()->second.volume; };
  EXPECT_FLOAT_EQ(volume(), 0.4f);
  EXPECT_FLOAT_EQ(f.e->device().masterVolume, 0.5f) << "the master volume is the device's";
  f.source.mute = true;
  f.e.Frames(1);
  EXPECT_FLOAT_EQ(volume(), 0.0f);
  EXPECT_TRUE(f.source.isPlaying()) << "a muted source keeps its place";
  f.source.mute = false;
  // Set on the device directly and not through SetMasterVolume, so the audio system must pick up
  // the value by itself in the next frame.
  f.e->device().masterVolume = 1.0f;
  f.e.Frames(1);
  EXPECT_FLOAT_EQ(volume(), 0.8f);
}

TEST(AudioSystem, ListenerPauseHoldsSourcesExceptThoseThatIgnoreIt) {
  AudioFixture f;
  auto& menuClick = AudioFixture::AddSource(f.e->world().CreateObject("Menu"));
  menuClick.ignoreListenerPause = true;
  f.source.clip = Clip("voice", 3.0f);
  menuClick.clip = Clip("click", 3.0f);
  f.source.Play();
  menuClick.Play();
  f.e->audio().SetPaused(true);
  f.Seconds(1.0f);
  EXPECT_NEAR(f.source.time, 0.0f, 1e-6f);
  EXPECT_NEAR(menuClick.time, 1.0f, 0.02f);
  int pausedVoices = 0;
  for (const auto& [id, v] : f.backend().voices()) pausedVoices += v.paused ? 1 : 0;
  // Both voices still exist; just the one that obeys the listener pause is held.
  EXPECT_EQ(pausedVoices, 1);
  f.e->audio().SetPaused(false);
  f.Seconds(0.5f);
  EXPECT_NEAR(f.source.time, 0.5f, 0.02f);
}

TEST(AudioSystem, KnowsTheLiveSourcesAndTheListener) {
  AudioFixture f;
  GameObject& other = f.e->world().CreateObject("Other");
  auto& second = AudioFixture::AddSource(other);
  EXPECT_EQ(f.e->audio().sources(), (std::vector<AudioSource*>{&f.source, &second}));
  other.SetActive(false);
  // Deactivating the object takes its source off the list at once, with no frame in between.
  EXPECT_EQ(f.e->audio().sources(), (std::vector<AudioSource*>{&f.source}));
  f.e->world().Destroy(f.object);
  // Destruction is checked after a frame has run. From here on f.object and f.source must not be
  // used, as they refer to what was destroyed.
  f.e.Frames(1);
  EXPECT_TRUE(f.e->audio().sources().empty());
  EXPECT_EQ(f.e->audio().listener(), nullptr);
  auto& ears = f.e->world().CreateObject("Main Camera").AddComponent<AudioListener>();
  EXPECT_EQ(f.e->audio().listener(), &ears);
  ears.SetEnabled(false);
  EXPECT_EQ(f.e->audio().listener(), nullptr);
}

// The placeholder lasts one second, or 60 frames: 57 frames in it still plays, and after 63 it has
// ended. Code that waits for a sound to finish therefore goes on even when the file is missing.
TEST(AudioSource, MissingClipPlaysAsASilentPlaceholderThatStillEnds) {
  AudioFixture f;
  f.source.clip = f.e->assets().GetClip("no_such_clip");
  ASSERT_TRUE(f.source.clip->placeholder);
  f.source.Play();
  f.Seconds(0.95f);
  EXPECT_TRUE(f.source.isPlaying());
  f.Seconds(0.1f);
  EXPECT_FALSE(f.source.isPlaying());
}
