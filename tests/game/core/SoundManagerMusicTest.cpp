// The music source and the shared effects source: which clip and volume each request puts on
// them, and the requests that leave them alone.

#include <gtest/gtest.h>

#include "game/core/SoundManagerWorld.h"

using game::SoundType;
using sound_test::ClipName;
using sound_test::SoundWorld;

// The table covers three kinds of request: music that plays at level volume, music that plays at
// menu volume, and members that leave the source silent, among them two music tracks and some
// plain effects.
TEST(SoundManagerMusic, EachMusicMemberPicksItsTrackAndVolumeAndTheOthersChangeNothing) {
  const struct {
    SoundType type;
    const char* track;  // "" when nothing may play
    float volume;
  } cases[] = {
      {SoundType::GamePlayMusic, "GamePlayMusic", sound_test::kLevelVolume},
      {SoundType::GameplayMusic2, "GameplayMusic2", sound_test::kLevelVolume},
      {SoundType::MenuMusic, "MainMenuMusic", sound_test::kMenuVolume},
      {SoundType::GameplayMusic3, "", 0.8f},
      {SoundType::GameplayMusic5, "", 0.8f},
      {SoundType::GameSplash, "", 0.8f},
      {SoundType::LevelComplete, "", 0.8f},
      {SoundType::Wash, "", 0.8f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Each case needs a fresh world, since a track still running from the case before would make
    // the manager ignore the next request.
    SoundWorld w;
    // 0.8 is neither the menu's 0.6 nor the level's 0.35, so a volume that was set can be told
    // from one that was left alone.
    w.music().volume = 0.8f;
    w.manager().PlayMusicLoop(c.type);
    const bool plays = *c.track != '\0';
    EXPECT_EQ(w.music().isPlaying(), plays);
    EXPECT_EQ(ClipName(w.music()), c.track);
    EXPECT_FLOAT_EQ(w.music().volume, c.volume);
    // A request that plays must sound exactly one voice, and one that is refused must sound none,
    // whatever the source itself reports.
    EXPECT_EQ(w.HeardClips().size(), plays ? 1u : 0u);
  }
}

// The cases ask for the menu track over a level track, the reverse, and the same track again. The
// last one matters because a restart would change neither clip nor volume and shows only in the
// playback position.
TEST(SoundManagerMusic, ARunningTrackIsNeverReplacedOrRestarted) {
  const struct {
    SoundType playing;
    SoundType asked;
    const char* track;
    float volume;
  } cases[] = {
      {SoundType::GamePlayMusic, SoundType::MenuMusic, "GamePlayMusic", sound_test::kLevelVolume},
      {SoundType::MenuMusic, SoundType::GamePlayMusic, "MainMenuMusic", sound_test::kMenuVolume},
      {SoundType::GameplayMusic2, SoundType::GameplayMusic2, "GameplayMusic2", sound_test::kLevelVolume},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.asked));
    SoundWorld w;
    w.manager().PlayMusicLoop(c.playing);
    // Half a second is 30 frames, which moves the position off zero. Without that, a restarted
    // track could not be told from an untouched one.
    w.Seconds(0.5);
    const float position = w.music().time;
    ASSERT_GT(position, 0.0f);
    w.manager().PlayMusicLoop(c.asked);
    EXPECT_TRUE(w.music().isPlaying());
    EXPECT_EQ(ClipName(w.music()), c.track);
    EXPECT_FLOAT_EQ(w.music().volume, c.volume);
    // No frame runs between reading the position and this check, so the two values must agree.
    EXPECT_FLOAT_EQ(w.music().time, position) << "the track went back to its start";
    EXPECT_EQ(w.HeardClips(), std::vector<std::string>{c.track});
  }
}

// The request is refused only while a track is playing. Stopping ends that state, so the menu
// track may then replace the level track, and only one voice is heard.
TEST(SoundManagerMusic, AStoppedTrackMakesRoomForTheNextRequest) {
  SoundWorld w;
  w.manager().PlayMusicLoop(SoundType::GamePlayMusic);
  w.manager().StopMusic();
  EXPECT_FALSE(w.music().isPlaying());
  w.manager().PlayMusicLoop(SoundType::MenuMusic);
  EXPECT_EQ(ClipName(w.music()), "MainMenuMusic");
  EXPECT_EQ(w.HeardClips(), std::vector<std::string>{"MainMenuMusic"});
}

TEST(SoundManagerMusic, PauseResumeAndVolumeActOnTheMusicAlone) {
  SoundWorld w;
  w.manager().PlayMusicLoop(SoundType::MenuMusic);
  // The effect goes to its own source, which gives the test something that pausing the music must
  // not touch. No frame runs in this test, so the short button sound cannot end by itself.
  w.manager().PlaySingleSFX(SoundType::ButtonPressed);

  w.manager().PauseMusic();
  EXPECT_TRUE(w.music().isPaused());
  // HeardClips leaves out paused voices, so the music vanishes from the list while its voice still
  // exists.
  EXPECT_EQ(w.HeardClips(), std::vector<std::string>{"ButtonPress"});

  w.manager().UnPauseMusic();
  EXPECT_TRUE(w.music().isPlaying());
  EXPECT_EQ(w.HeardClips(), (std::vector<std::string>{"ButtonPress", "MainMenuMusic"}));

  w.manager().ChangeBgVolume(0.2f);
  EXPECT_FLOAT_EQ(w.music().volume, 0.2f);
  EXPECT_FLOAT_EQ(w.effects().volume, 1.0f);
}

TEST(SoundManagerEffects, EachEffectMemberPutsItsOwnClipOnTheSourceAtFullVolume) {
  const struct {
    SoundType type;
    const char* clip;
  } cases[] = {
      {SoundType::ButtonPressed, "ButtonPress"},
      {SoundType::VirtualItemPurchased, "VirtualItemPurchase"},
      {SoundType::CurrencyItemPurchase, "CurrencyItemPurchase"},
      {SoundType::EngineStart, "StartEngine"},
      {SoundType::Remote, "RemoteSound"},
      {SoundType::Horn1, "Horn1Sound"},
      {SoundType::Horn3, "Horn3Sound"},
      {SoundType::BusStationToWaterFall, "BusStationToWaterfall"},
      {SoundType::SmallWin, "smallWin"},
      {SoundType::Slang8, "Slang8"},
      {SoundType::Screwdrill, "ScrewDrill"},
      {SoundType::Swoosh, "SwooshSound"},
      {SoundType::FuelRefeling, "FuelRefling"},
      {SoundType::LevelComplete, "LevelComplete"},
      {SoundType::GameSplash, "GameSplash"},
  };
  // One world serves all the cases on purpose: each effect then starts while the one before may
  // still be sounding, which is what the check for a single voice relies on.
  SoundWorld w;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    // Lowered again before each request, so that every pass proves the request itself brings the
    // volume back to 1.
    w.effects().volume = 0.3f;
    w.manager().PlaySingleSFX(c.type);
    EXPECT_EQ(ClipName(w.effects()), c.clip);
    EXPECT_FLOAT_EQ(w.effects().volume, 1.0f);
    EXPECT_EQ(w.HeardClips(), std::vector<std::string>{c.clip}) << "the effect before must be cut off";
  }
}

// These members have no clip for the effects source. The request still sets full volume and starts
// the source, so whatever clip was left on it sounds again; music and emitter-only sounds behave
// the same way here.
TEST(SoundManagerEffects, AMemberWithoutAnEffectClipReplaysTheLastOne) {
  const SoundType members[] = {SoundType::OpenDoor,  SoundType::CloseDoor, SoundType::CoinAdd, SoundType::Meal,
                               SoundType::MenuMusic, SoundType::AC,        SoundType::Wash};
  for (SoundType member : members) {
    SCOPED_TRACE(static_cast<int>(member));
    SoundWorld w;
    // This puts a known clip on the source. Each member gets a new world so that the clip replayed
    // can only be this one.
    w.manager().PlaySingleSFX(SoundType::Horn2);
    w.Seconds(1.5);  // the horn has ended
    ASSERT_FALSE(w.effects().isPlaying());
    // Lowering the volume after the horn has ended shows that the replay also resets it, and does
    // not merely start the source.
    w.effects().volume = 0.3f;
    w.manager().PlaySingleSFX(member);
    EXPECT_TRUE(w.effects().isPlaying());
    EXPECT_EQ(ClipName(w.effects()), "Horn2Sound");
    EXPECT_FLOAT_EQ(w.effects().volume, 1.0f);
  }
}

TEST(SoundManagerEffects, OfTwoEffectsInARowOnlyTheSecondIsHeard) {
  SoundWorld w;
  w.manager().PlaySingleSFX(SoundType::TurnLeft);
  w.manager().PlaySingleSFX(SoundType::TurnRight);
  EXPECT_EQ(ClipName(w.effects()), "TurnRight");
  EXPECT_EQ(w.HeardClips(), std::vector<std::string>{"TurnRight"});
  // 30 more frames show that the first effect was dropped and not queued to follow the second.
  w.Seconds(0.5);
  EXPECT_EQ(w.HeardClips(), std::vector<std::string>{"TurnRight"});
}
