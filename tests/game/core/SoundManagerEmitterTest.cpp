// Emitters: the sounds that get a source of their own, where they sit, how they play and how long
// they stay.

#include <gtest/gtest.h>

#include "game/core/SoundManagerWorld.h"

using game::SoundType;
using sound_test::ClipName;
using sound_test::SoundWorld;

namespace {

// Negative, so it cannot be mistaken for a real lifetime.
constexpr float kNever = -1.0f;
constexpr std::string_view kClone = "(Clone)";

// One request and what it should produce: the emitter's name and place, its source settings and
// how long it exists.
struct EmitterCase {
  SoundType type;
  const char* emitter;  // the sounding copy's name
  // True when the copy is a child of the manager's object, false when it sits at the top level of
  // the scene. The test searches only the place given here.
  bool underManager;
  const char* clip;
  bool loop;
  float volume;
  float lifetime;  // seconds of game time, or kNever
};

// Several types share the name "Sounds(Clone)" yet differ in clip, volume, looping and lifetime,
// so the name alone does not tell which sound is playing. A looping source can still have a
// limited lifetime: EngineRev loops but is gone after 3.2 seconds.
constexpr EmitterCase kEmitterCases[] = {
    {SoundType::ButtonPressed, "Sounds(Clone)", true, "ButtonPress", false, 1.0f, 5.0f},
    {SoundType::OpenDoor, "Sounds(Clone)", true, "OpenDoor", false, 1.0f, 5.0f},
    {SoundType::CountDown, "Sounds(Clone)", true, "CountDown", false, 1.0f, 1.0f},
    {SoundType::CoinAdd, "Sounds(Clone)", true, "CoinAddingSound", false, 1.0f, 3.2f},
    {SoundType::CourtesyAnnoucment, "Sounds(Clone)", true, "CourtesyModeAnnoucment", false, 1.0f, 3.2f},
    {SoundType::EngineRev, "Sounds(Clone)", true, "EngineRev", true, 0.5f, 3.2f},
    {SoundType::PoliceCheckpost, "Sounds(Clone)", true, "PoliceHCheckPost", false, 1.0f, kNever},
    {SoundType::AirBrake, "AirBrake(Clone)", true, "AirBrake", false, 0.5f, kNever},
    {SoundType::AC, "ACSound(Clone)", true, "AC", true, 1.0f, kNever},
    {SoundType::Reverse, "ReverseSound(Clone)", true, "Reverse", true, 1.0f, kNever},
    {SoundType::TireFlat, "TireFlat(Clone)", false, "TireFlat", true, 0.5f, kNever},
    {SoundType::LevelComplete, "LevelComplate(Clone)", false, "LevelComplete", false, 1.0f, kNever},
    {SoundType::JackHandle, "JackHandle(Clone)", false, "JackHandle", false, 1.0f, kNever},
    {SoundType::Meal, "Meal(Clone)", false, "Meal", false, 1.0f, kNever},
    {SoundType::BusStationToWaterFall, "WaterfallToCity(Clone)", false, "BusStationToWaterfall", false, 1.0f, kNever},
    {SoundType::ReachedHotel, "ReachedHotel(Clone)", false, "HotelAnnoucment", false, 1.0f, kNever},
    {SoundType::OhYeah, "OhYeah(Clone)", false, "OnYeah", false, 1.0f, kNever},
    {SoundType::FuelRefeling, "Fuel(Clone)", false, "FuelRefling", false, 1.0f, kNever},
};

// Cuts the copy's suffix off: "Sounds(Clone)" has 13 characters, less 7 leaves "Sounds". The name
// must end in that suffix, because a shorter one would make the subtraction wrap around.
std::string OriginalName(std::string_view emitter) {
  return std::string(emitter.substr(0, emitter.size() - kClone.size()));
}

}  // namespace

TEST(SoundManagerEmitters, EachMemberGetsItsNamedEmitterWithItsOwnerSettingsAndLifetime) {
  for (const EmitterCase& c : kEmitterCases) {
    SCOPED_TRACE(c.emitter + std::string(" for ") + c.clip);
    // A new world for each row keeps emitters of earlier rows out of the counts below.
    SoundWorld w;
    w.manager().PlayandGenerateSound(c.type);

    const auto emitters = c.underManager ? w.ManagerChildren(c.emitter) : w.Roots(c.emitter);
    ASSERT_EQ(emitters.size(), 1u);
    // A Ref turns false once its object is destroyed, so it can still be tested after the lifetime
    // has run out, when a plain pointer would dangle.
    engine::Ref<engine::GameObject> emitter = emitters[0];
    auto* source = emitter->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(ClipName(*source), c.clip);
    EXPECT_EQ(source->loop, c.loop);
    EXPECT_FLOAT_EQ(source->volume, c.volume);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(w.effects().clip == nullptr) << "the shared effects source is not used";

    // The empty object it was copied from stays at the top level.
    const auto originals = w.Roots(OriginalName(c.emitter));
    ASSERT_EQ(originals.size(), 1u);
    engine::Ref<engine::GameObject> original = originals[0];
    // The audio source belongs to the copy alone, so the original makes no sound of its own.
    EXPECT_TRUE(original->components().empty());
    EXPECT_EQ(original->transform().childCount(), 0);

    // Exact comparison of floats is fine here, since the value is copied from the constant and not
    // calculated.
    if (c.lifetime == kNever) {
      // Twice the longest lifetime in the table, which is 5 seconds.
      w.Seconds(10.0);
      EXPECT_TRUE(emitter) << "removed although it should stay";
    } else {
      // Checks both sides of the limit with 0.1 seconds to spare for frame steps. For CountDown,
      // with a lifetime of 1.0, the emitter must exist at 0.9 and be gone at 1.1.
      w.Seconds(c.lifetime - 0.1);
      EXPECT_TRUE(emitter) << "removed too early";
      w.Seconds(0.2);
      EXPECT_FALSE(emitter) << "still there after its lifetime";
    }
    // The lifetime applies to the copy only, so the original outlives it.
    EXPECT_TRUE(original);
  }
}

TEST(SoundManagerEmitters, SeveralEmittersSoundAtOnce) {
  SoundWorld w;
  w.manager().PlayandGenerateSound(SoundType::OpenDoor);
  w.manager().PlayandGenerateSound(SoundType::CloseDoor);
  w.manager().PlayandGenerateSound(SoundType::TireFlat);
  // The two door sounds use the same emitter name but get separate objects. TireFlat is not
  // counted here because its copy sits at the top level.
  EXPECT_EQ(w.ManagerChildren("Sounds(Clone)").size(), 2u);
  EXPECT_EQ(w.Roots("Sounds").size(), 2u);
  // The expected names are in alphabetical order, not in the order of the calls.
  EXPECT_EQ(w.HeardClips(), (std::vector<std::string>{"CloseDoor", "OpenDoor", "TireFlat"}));
}

TEST(SoundManagerEmitters, LifetimesRunInGameTimeAndStandStillWhilePaused) {
  SoundWorld w;
  w.manager().PlayandGenerateSound(SoundType::CountDown);
  engine::Ref<engine::GameObject> emitter = w.ManagerChildren("Sounds(Clone)").at(0);
  // Uses up half of CountDown's 1.0 second. The ten paused seconds add nothing, the next 0.4 bring
  // the total to 0.9 and the last 0.2 to 1.1, past the limit.
  w.Seconds(0.5);
  w.e->time().SetTimeScale(0.0f);
  w.Seconds(10.0);
  EXPECT_TRUE(emitter) << "a paused game keeps its emitters";
  w.e->time().SetTimeScale(1.0f);
  w.Seconds(0.4);
  EXPECT_TRUE(emitter);
  w.Seconds(0.2);
  EXPECT_FALSE(emitter);
}

TEST(SoundManagerEmitters, EveryCheckpointCallLeavesOneMoreEmitterBehind) {
  SoundWorld w;
  for (int i = 0; i < 3; ++i) {
    w.manager().PlayandGenerateSound(SoundType::TrainJunction);
    w.manager().PlayandGenerateSound(SoundType::AirBrake);
  }
  // Long enough for any limited lifetime in the table to end, so the counts show that these copies
  // stay and pile up, one for each call.
  w.Seconds(20.0);
  EXPECT_EQ(w.ManagerChildren("Sounds(Clone)").size(), 3u);
  EXPECT_EQ(w.ManagerChildren("AirBrake(Clone)").size(), 3u);
}

TEST(SoundManagerEmitters, ASecondLoopRequestAddsALoopAndTheFieldKeepsOnlyTheNewest) {
  const struct {
    SoundType type;
    // A pointer to the manager's member, so one loop body can check both fields.
    engine::Ref<engine::GameObject> game::SoundManager::*field;
    const char* emitter;
    const char* clip;
  } cases[] = {
      {SoundType::Reverse, &game::SoundManager::ReverseSound, "ReverseSound(Clone)", "Reverse"},
      {SoundType::AC, &game::SoundManager::ACSoundGame, "ACSound(Clone)", "AC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.emitter);
    SoundWorld w;
    w.manager().PlayandGenerateSound(c.type);
    w.manager().PlayandGenerateSound(c.type);
    const auto emitters = w.ManagerChildren(c.emitter);
    ASSERT_EQ(emitters.size(), 2u);
    // Children are listed in the order they were made, so index 1 is the second request. The field
    // has let go of the first loop, which is still playing.
    EXPECT_EQ((w.manager().*c.field).Get(), emitters[1]);
    EXPECT_EQ(w.HeardClips(), (std::vector<std::string>{c.clip, c.clip}));

    // Stopping through the field ends only the newest loop.
    w.world().Destroy(*(w.manager().*c.field).Get());
    w.Seconds(5.0);
    // Nothing is assigned to the field here; it reads as empty because the object it refers to is
    // gone.
    EXPECT_FALSE(w.manager().*c.field);
    ASSERT_EQ(w.ManagerChildren(c.emitter).size(), 1u);
    EXPECT_EQ(w.ManagerChildren(c.emitter)[0], emitters[0]);
    EXPECT_EQ(w.HeardClips(), std::vector<std::string>{c.clip});
  }
}

TEST(SoundManagerEmitters, MembersWithoutAnEmitterPlayAndMakeNothing) {
  // These types have no emitter, so the call must leave the world as it was, with no silent or
  // empty object added.
  const SoundType members[] = {SoundType::Wash,         SoundType::GameSplash, SoundType::TurnLeft,
                               SoundType::MenuMusic,    SoundType::Horn1,      SoundType::ReachedDestination,
                               SoundType::SmallWin,     SoundType::TireBlow,   SoundType::GameplayMusic2,
                               SoundType::FootStepSound};
  SoundWorld w;
  // Taken once before the loop. Comparing after each call ties an extra object to the member that
  // made it.
  const size_t objects = w.world().objectCount();
  for (SoundType member : members) {
    SCOPED_TRACE(static_cast<int>(member));
    w.manager().PlayandGenerateSound(member);
    EXPECT_EQ(w.world().objectCount(), objects);
    EXPECT_TRUE(w.HeardClips().empty());
    // The two loop fields must stay empty as well, since a filled one would suggest that a loop is
    // running.
    EXPECT_FALSE(w.manager().ACSoundGame);
    EXPECT_FALSE(w.manager().ReverseSound);
  }
}
