/*
 * Plays clips by name through the Animation component and checks the arm's height, the playing
 * state and the events after a set number of fixed frames. The fixture holds a barrier with one
 * clip that is not started automatically, so each test using it decides when Play happens. Tests
 * change speed or time through the state object of a clip, and the next frames turn that into a
 * pose.
 */
#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimationTestKit.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A barrier whose arm child rises 4 m over a 2 s clip "Lift".
struct AnimationFixture {
  // Has to stay the first member: the ones below are initialised in declaration order and create
  // their objects in this engine.
  testing_support::TestEngine e;
  GameObject& barrier = e->world().CreateObject("Barrier");
  GameObject& arm = e->world().CreateObject("Arm", &barrier.transform());
  testing_support::EventProbe& probe = barrier.AddComponent<testing_support::EventProbe>();
  Animation* animation = nullptr;

  AnimationFixture() {
    testing_support::RegisterEventProbe(e->registry());
    // The component is added while the object is inactive, so it is enabled only after its clip
    // and playAutomatically have been set.
    barrier.SetActive(false);
    animation = &barrier.AddComponent<Animation>();
    animation->clip = testing_support::SlideClip("Lift", 2.0f, 4.0f, "Arm");
    animation->playAutomatically = false;
    barrier.SetActive(true);
  }
  // Adding 0.5 rounds to the nearest whole frame, as the division may land just below one: 1.55 s
  // becomes 93 frames.
  void Seconds(float seconds) { e->RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  float armZ() const { return arm.transform().localPosition().z; }
};

}  // namespace

TEST(Animation, ScrubbingByNormalizedTimeWithSpeedZeroPosesExactly) {
  AnimationFixture f;
  ASSERT_TRUE(f.animation->Play("Lift"));
  AnimationState* lift = f.animation->state("Lift");
  ASSERT_NE(lift, nullptr);
  // With no speed the clip's time changes only through SetNormalizedTime, but a frame must still
  // run to write the pose.
  lift->speed = 0.0f;
  for (const float n : {0.5f, 0.25f, 1.0f, 0.0f, 0.75f}) {
    lift->SetNormalizedTime(n);
    f.e.Frames(1);
    EXPECT_NEAR(f.armZ(), 4.0f * n, 1e-4f) << "normalized " << n;
    EXPECT_FLOAT_EQ(lift->normalizedTime(), n);
    EXPECT_TRUE(f.animation->isPlaying()) << "a held clip keeps playing, even at its end";
  }
}

TEST(Animation, SpeedSetsHowLongAClipPlaysBeforeItStopsAndRewinds) {
  struct Case {
    float speed;
    float seconds;  // until the 2 s clip ends
  };
  for (const Case c : {Case{1.0f, 2.0f}, Case{2.0f, 1.0f}, Case{0.5f, 4.0f}}) {
    AnimationFixture f;
    f.animation->Play("Lift");
    f.animation->state("Lift")->speed = c.speed;
    f.Seconds(c.seconds * 0.5f);
    EXPECT_NEAR(f.armZ(), 2.0f, 0.1f) << "speed " << c.speed;
    // Stops 0.05 s, or three frames, short of the end; the 0.1 s that follows then crosses it.
    // This brackets the end without depending on the exact frame.
    f.Seconds(c.seconds * 0.5f - 0.05f);
    EXPECT_TRUE(f.animation->isPlaying()) << "speed " << c.speed;
    f.Seconds(0.1f);
    EXPECT_FALSE(f.animation->isPlaying()) << "speed " << c.speed;
    EXPECT_FLOAT_EQ(f.armZ(), 4.0f) << "the last pose stays";
    EXPECT_EQ(f.animation->state("Lift")->time, 0.0f) << "a finished clip is rewound";
  }
}

TEST(Animation, NegativeSpeedPlaysBackToTheStart) {
  AnimationFixture f;
  AnimationState* lift = f.animation->state("Lift");
  // Playing backwards needs time to run down, so the clip is put at its end first, and Play must
  // not reset that.
  lift->SetNormalizedTime(1.0f);
  lift->speed = -1.0f;
  f.animation->Play("Lift");
  f.Seconds(1.0f);
  EXPECT_NEAR(f.armZ(), 2.0f, 0.1f);
  f.Seconds(1.1f);
  EXPECT_FALSE(f.animation->isPlaying());
  EXPECT_FLOAT_EQ(f.armZ(), 0.0f);
}

TEST(Animation, LoopingClipGoesRoundAndFiresItsEventEachTime) {
  AnimationFixture f;
  auto wave = testing_support::SlideClip("Wave", 0.5f, 1.0f, "Arm");
  wave->loop = true;
  wave->AddEvent(0.1f, "Hit");
  f.animation->clips.push_back(wave);
  f.animation->Play("Wave");
  // Three loops of 0.5 s plus 0.05 s: the arm is a tenth of the way through its 1 m slide, and the
  // event due at 1.6 s has not come yet.
  f.Seconds(1.55f);
  EXPECT_TRUE(f.animation->IsPlaying("Wave"));
  EXPECT_EQ(f.probe.hits.size(), 3u);  // at 0.1, 0.6 and 1.1
  EXPECT_NEAR(f.armZ(), 0.1f, 0.01f);
  EXPECT_LT(f.animation->state("Wave")->normalizedTime(), 1.0f) << "a looping clip keeps its time within a loop";
}

TEST(Animation, PlayingAnotherClipStopsTheFirstAndUnknownNamesAreRefused) {
  AnimationFixture f;
  // Added to the library only, not to the component's own clips, so Play has to look it up there.
  f.e->assets().animations().Add(testing_support::SlideClip("Drop", 1.0f, -1.0f, "Arm"));
  f.animation->Play("Lift");
  f.Seconds(0.5f);
  EXPECT_TRUE(f.animation->Play("Drop")) << "a library clip is taken in by name";
  EXPECT_FALSE(f.animation->IsPlaying("Lift"));
  EXPECT_TRUE(f.animation->IsPlaying("Drop"));
  EXPECT_EQ(f.animation->state("Lift")->time, 0.0f);
  EXPECT_FALSE(f.animation->Play("Fly"));
  EXPECT_TRUE(f.e->log().Contains("no clip 'Fly'"));
  f.animation->Stop();
  EXPECT_FALSE(f.animation->isPlaying());
}

TEST(Animation, PlayAutomaticallyStartsTheDefaultClipOnEnable) {
  testing_support::TestEngine e;
  GameObject& o = e->world().CreateObject("Flag");
  // Inactive during setup so that enabling finds the clip already in place; playAutomatically is
  // left at its default, which must be on.
  o.SetActive(false);
  auto& animation = o.AddComponent<Animation>();
  animation.clip = testing_support::SlideClip("Flutter", 1.0f, 1.0f, "");
  o.SetActive(true);
  EXPECT_TRUE(animation.IsPlaying("Flutter"));
}
