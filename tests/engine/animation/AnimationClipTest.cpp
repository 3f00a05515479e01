/*
 * Builds short clips by hand, samples them onto small object trees and checks the resulting poses.
 * Track paths are relative to the transform handed to Sample, and the results are read straight
 * from the target objects. No frames are run, so a pose can change only through Sample or a direct
 * setter.
 */
#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"

using namespace engine;

TEST(AnimationClip, SamplesLinearKeysAndHoldsBeyondThem) {
  testing_support::TestEngine e;
  GameObject& root = e->world().CreateObject("Barrier");
  GameObject& arm = e->world().CreateObject("Arm", &root.transform());
  AnimationClip clip;
  clip.length = 2.0f;
  // Out of order on purpose: AddTrack sorts.
  clip.AddTrack("Arm", AnimatedProperty::LocalPosition, {{1.5f, {4, 0, 0}}, {0.5f, {0, 0, 0}}, {1.0f, {2, 2, 0}}});
  struct Case {
    float seconds;
    glm::vec3 position;
  };
  // The value at 1.25 s comes from the middle of the span from 1.0 to 1.5: x is (2 + 4) / 2 = 3
  // and y is (2 + 0) / 2 = 1.
  const Case cases[] = {
      {0.0f, {0, 0, 0}},   // before the first key: held
      {0.5f, {0, 0, 0}},   // on a key
      {0.75f, {1, 1, 0}},  // half-way between keys
      {1.25f, {3, 1, 0}},  // in the second span
      {1.5f, {4, 0, 0}},   // the last key
      {1.9f, {4, 0, 0}},   // after it: held
      {5.0f, {4, 0, 0}},   // past the clip's end: clamped
      {-1.0f, {0, 0, 0}},  // before its start: clamped
  };
  for (const Case& c : cases) {
    // A pose no key holds, so a Sample that wrote nothing could not pass on the result of the
    // previous case.
    arm.transform().SetLocalPosition({9, 9, 9});
    clip.Sample(root.transform(), c.seconds);
    const glm::vec3 p = arm.transform().localPosition();
    EXPECT_NEAR(p.x, c.position.x, 1e-5f) << "at " << c.seconds;
    EXPECT_NEAR(p.y, c.position.y, 1e-5f) << "at " << c.seconds;
    EXPECT_NEAR(p.z, c.position.z, 1e-5f) << "at " << c.seconds;
  }
}

TEST(AnimationClip, SamplesRotationScaleAndActivationOfItsTargets) {
  testing_support::TestEngine e;
  GameObject& bus = e->world().CreateObject("Bus");
  GameObject& door = e->world().CreateObject("Door", &bus.transform());
  GameObject& lamp = e->world().CreateObject("Lamp", &door.transform());
  AnimationClip clip;
  clip.length = 1.0f;
  clip.AddTrack("Door", AnimatedProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {1, {0, 90, 0}}});
  clip.AddTrack("", AnimatedProperty::LocalScale, {{0, {1, 1, 1}}, {1, {3, 3, 3}}});
  clip.AddTrack("Door/Lamp", AnimatedProperty::Active, {{0, {0, 0, 0}}, {0.6f, {1, 0, 0}}});
  // No object has this name; the other tracks must still be applied.
  clip.AddTrack("NoSuchChild", AnimatedProperty::LocalPosition, {{0, {1, 1, 1}}});
  // Half-way through, 0 to 90 degrees gives 45 and scale 1 to 3 gives 2, while the lamp's key at
  // 0.6 is not reached yet.
  clip.Sample(bus.transform(), 0.5f);
  EXPECT_NEAR(door.transform().localEulerAngles().y, 45.0f, 1e-3f);
  EXPECT_NEAR(bus.transform().localScale().x, 2.0f, 1e-5f);
  EXPECT_FALSE(lamp.activeSelf()) << "activation steps at its keys, it does not blend";
  // A time exactly on a key already counts as having reached it.
  clip.Sample(bus.transform(), 0.6f);
  EXPECT_TRUE(lamp.activeSelf());
}
