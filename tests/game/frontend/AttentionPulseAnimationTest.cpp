// The Play button's pulse: it swells and settles again on every beat while its animator runs, and
// holds still once the animator is switched off.

#include <gtest/gtest.h>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "game/frontend/AttentionPulseAnimation.h"
#include "support/TestEngine.h"

namespace {

using game::AttentionPulseAnimation;

constexpr float kFrame = 1.0f / 60.0f;

// The member order matters: the button is created from the engine's world, so the engine must be
// declared, and so built, before it.
struct PulseFixture {
  testing_support::TestEngine e;
  engine::GameObject& button = e->world().CreateObject("PlayBtn");
  engine::Animator* animator = nullptr;

  PulseFixture() {
    // The pulse has to be in the library before FindController can return it; the test below
    // asserts that the controller is not null.
    AttentionPulseAnimation::AddTo(e->assets().animations());
    animator = &button.AddComponent<engine::Animator>();
    animator->controller = e->assets().animations().FindController(AttentionPulseAnimation::kControllerName);
  }
  // Runs to `seconds` after the first frame.
  void RunTo(float seconds) { e->RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  float scaleX() const { return button.transform().localScale().x; }
};

}  // namespace

TEST(AttentionPulseAnimation, SwellsToItsPeakAtHalfABeatAndSettlesOnEveryBeat) {
  PulseFixture f;
  ASSERT_NE(f.animator->controller, nullptr);
  struct Sample {
    float at;  // seconds since the animator started
    float scale;
  };
  const float beat = AttentionPulseAnimation::kPulseSeconds;
  const Sample samples[] = {{beat * 0.5f, AttentionPulseAnimation::kPeakScale},
                            {beat, 1.0f},
                            {beat * 1.5f, AttentionPulseAnimation::kPeakScale},
                            {beat * 4.0f, 1.0f}};
  float now = 0.0f;
  for (const Sample& s : samples) {
    // RunTo takes a length of time, not a point in time, so each sample runs only the part since
    // the last one: half a beat, another half, another half, then two and a half beats.
    f.RunTo(s.at - now);
    now = s.at;
    // The tolerance allows for RunTo rounding to whole frames, which can miss the exact peak or
    // rest by part of a frame.
    EXPECT_NEAR(f.scaleX(), s.scale, 0.01f) << "at " << s.at << " s";
  }
  EXPECT_FLOAT_EQ(f.button.transform().localScale().z, 1.0f) << "a flat button keeps its depth";
}

TEST(AttentionPulseAnimation, AButtonWhoseAnimatorIsOffStaysAtItsOwnSize) {
  PulseFixture f;
  f.animator->SetEnabled(false);
  // Half a beat is where a running pulse would be at its peak, so a scale of 1 here cannot be a
  // resting point of the beat.
  f.RunTo(AttentionPulseAnimation::kPulseSeconds * 0.5f);
  EXPECT_FLOAT_EQ(f.scaleX(), 1.0f);
}
