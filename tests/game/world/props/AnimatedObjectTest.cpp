// Props that spin, slide and slide back and forth: each enabling starts the motion from where the
// prop stands, a ping-pong turns back within 0.1 m of either end, and the spin is per frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "game/world/props/AnimatedObject.h"
#include "support/TestEngine.h"

namespace {

// Places a prop at x = 5, starts its motion by enabling it, and follows its position, target or
// angle over a known number of frames. Enabling is what fixes the far end, as the current position
// plus the move distance, so the settings have to be in place before the object is shown. The
// motion tests measure by game time at 60 frames a second, while the spin test varies the frame
// time.
class AnimatedProp : public ::testing::Test {
 protected:
  game::AnimatedObject& Make(bool moving, bool pingPong, glm::vec3 distance, float speed) {
    engine::GameObject& object = te->world().CreateObject("Prop");
    // Hidden while it is set up, so the motion doesn't start with default settings or from the
    // origin.
    object.SetActive(false);
    object.transform().SetPosition({5.0f, 0.0f, 0.0f});
    auto& prop = object.AddComponent<game::AnimatedObject>();
    prop.isMoving = moving;
    prop.isPingPong = pingPong;
    prop.moveDistance = distance;
    prop.speed = speed;
    object.SetActive(true);
    return prop;
  }
  testing_support::TestEngine te;
};

}  // namespace

TEST_F(AnimatedProp, APingPongSwingsBetweenItsStartAndStartPlusTheDistanceTurningNearEachEnd) {
  game::AnimatedObject& prop = Make(true, true, {0.0f, 2.0f, 0.0f}, 3.0f);
  float low = 1e9f, high = -1e9f;
  int turns = 0;
  glm::vec3 target = prop.target();
  for (int frame = 0; frame < 600; ++frame) {
    te.Frames(1);
    const float y = prop.transform().position().y;
    low = std::min(low, y);
    high = std::max(high, y);
    // A turn is counted when the target changes, which doesn't depend on how near the end the prop
    // got.
    if (prop.target() != target) ++turns, target = prop.target();
    EXPECT_FLOAT_EQ(prop.transform().position().x, 5.0f);
  }
  // The prop may turn up to 0.1 m early, so the lowest point can be 0.1 and the highest 1.9.
  EXPECT_NEAR(low, 0.0f, 0.1f);
  EXPECT_NEAR(high, 2.0f, 0.1f);
  EXPECT_GE(low, -1e-4f) << "never past the start";
  EXPECT_LE(high, 2.0f + 1e-4f) << "never past the far end";
  // 10 s at 3 m/s over 2 m legs: about 15 legs.
  EXPECT_GE(turns, 13);
  // Early turns shorten a leg to as little as 1.8 m, and 30 m of travel then holds 16 full legs.
  EXPECT_LE(turns, 16);
}

TEST_F(AnimatedProp, WithoutPingPongItStopsAtTheFarEnd) {
  game::AnimatedObject& prop = Make(true, false, {4.0f, 0.0f, 0.0f}, 2.0f);
  te.Frames(60);
  EXPECT_NEAR(prop.transform().position().x, 7.0f, 0.01f);
  // Three seconds at 2 m/s would cover 6 m and reach x = 11, so resting at 9 shows the stop.
  te.Frames(120);
  EXPECT_NEAR(prop.transform().position().x, 9.0f, 1e-4f);
}

TEST_F(AnimatedProp, EnablingAgainRestartsTheMotionFromWhereThePropStands) {
  game::AnimatedObject& prop = Make(true, false, {4.0f, 0.0f, 0.0f}, 2.0f);
  te.Frames(60);  // 2 m along: at x = 7
  prop.gameObject().SetActive(false);
  te.Frames(30);
  EXPECT_NEAR(prop.transform().position().x, 7.0f, 0.01f) << "a hidden prop stands still";
  prop.gameObject().SetActive(true);
  EXPECT_NEAR(prop.target().x, 11.0f, 0.01f) << "the new far end is 4 m on from here, not from the first start";
  // Three seconds allow 6 m of travel, more than the 4 m left to the new end.
  te.Frames(180);
  EXPECT_NEAR(prop.transform().position().x, 11.0f, 1e-3f);
}

TEST_F(AnimatedProp, TheSpinIsDegreesPerFrameWhateverTheFrameTime) {
  for (const float frame : {1.0f / 60.0f, 1.0f / 20.0f}) {
    engine::GameObject& object = te->world().CreateObject("Brush");
    auto& prop = object.AddComponent<game::AnimatedObject>();
    object.SetActive(false);
    prop.isRotating = true;
    prop.rotationSpeed = {0.0f, 3.0f, 0.0f};
    object.SetActive(true);
    // Ten frames of 3 degrees give 30 at either frame time. A spin per second would give 0.5
    // degrees at the short frame and 1.5 at the long one.
    te->RunFrames(10, frame);
    EXPECT_NEAR(object.transform().eulerAngles().y, 30.0f, 0.01f) << frame;
  }
}
