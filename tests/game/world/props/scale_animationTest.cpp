// Interface motion on the real clock: it goes on while the game is paused, the pulse stays within
// 1 + 1/scale_size, and horizontal with vertical trace an ellipse.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/world/props/scale_animation.h"
#include "support/TestEngine.h"

namespace {

class InterfaceMotion : public ::testing::Test {
 protected:
  game::scale_animation& Make() {
    engine::GameObject& object = te->world().CreateObject("Button");
    rect = &object.AddComponent<engine::RectTransform>();
    return object.AddComponent<game::scale_animation>();
  }
  testing_support::TestEngine te;
  engine::RectTransform* rect = nullptr;
};

}  // namespace

TEST_F(InterfaceMotion, APulseKeepsBeatingWhileTheGameIsPausedAndStaysWithinItsSize) {
  game::scale_animation& pulse = Make();
  pulse.animate_scale = true;
  te->time().SetTimeScale(0.0f);
  float low = 1e9f, high = -1e9f;
  for (int frame = 0; frame < 240; ++frame) {
    te.Frames(1);
    const float s = pulse.transform().localScale().x;
    if (frame > 30) low = std::min(low, s), high = std::max(high, s);
    EXPECT_FLOAT_EQ(pulse.transform().localScale().y, s) << "uniform";
  }
  EXPECT_GT(high - low, 0.05f) << "it moved while paused";
  EXPECT_GE(low, 1.0f - 1e-4f);
  EXPECT_LE(high, 1.0f + 1.0f / pulse.scale_size + 1e-4f);
}

TEST_F(InterfaceMotion, SwayAndBobTogetherTraceAnEllipseAndATurnAppliesDirectly) {
  game::scale_animation& motion = Make();
  motion.animate_horizontal = motion.animate_vertical = true;
  motion.h_length = 20.0f;
  motion.v_length = 10.0f;
  motion.rotation = true;
  te->time().SetTimeScale(0.0f);
  te.Frames(120);  // the easing has caught up
  for (int frame = 0; frame < 120; ++frame) {
    te.Frames(1);
    const glm::vec2 p = rect->anchoredPosition;
    const float onEllipse = (p.x / 20.0f) * (p.x / 20.0f) + (p.y / 10.0f) * (p.y / 10.0f);
    EXPECT_NEAR(onEllipse, 1.0f, 0.15f) << "frame " << frame;
  }
  // 20 degrees a second of real time about z, for 4 s.
  EXPECT_NEAR(std::fabs(motion.transform().localEulerAngles().z - 80.0f), 0.0f, 0.5f);
}
