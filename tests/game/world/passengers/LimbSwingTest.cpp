// The walking swing of a figure's limbs: it follows how fast the figure moves and settles when it
// stands.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/world/passengers/LimbSwing.h"
#include "game/world/passengers/PassengerTestScene.h"

using game::LimbSwing;
using passenger_test::PassengerScene;

namespace {

const std::vector<std::string> kLimbs = {"ArmLeft", "ArmRight", "LegLeft", "LegRight"};

class WalkerLimbSwing : public PassengerScene {
 protected:
  // A figure with the person model's limb pivots under a child turned to face the walk.
  WalkerLimbSwing() : figure(&world().CreateObject("Figure")) {
    engine::GameObject& model = world().CreateObject("Model", &figure->transform());
    model.transform().SetLocalEulerAngles({0, 180, 0});
    for (const auto& limb : kLimbs) world().CreateObject(limb, &model.transform());
    swing = &figure->AddComponent<LimbSwing>();
  }
  // Degrees the limb is turned about its pivot's x axis.
  float Pitch(const std::string& limb) {
    const glm::quat q = world().FindByPath("Figure/Model/" + limb)->transform().localRotation();
    return glm::degrees(2.0f * std::atan2(q.x, q.w));
  }
  // Moves the figure along +z at `speed` (metres per second) for `frames` frames; returns the
  // widest swing seen, checking the limbs' pairing on every frame.
  float Walk(float speed, int frames) {
    float widest = 0.0f;
    for (int frame = 0; frame < frames; ++frame) {
      figure->transform().Translate({0, 0, speed * static_cast<float>(kFrame)});
      te.Frames(1);
      widest = std::max(widest, std::abs(swing->swingAngle()));
      EXPECT_NEAR(Pitch("LegLeft"), -Pitch("LegRight"), 1e-3f);
      EXPECT_NEAR(Pitch("ArmLeft"), -Pitch("LegLeft"), 1e-3f);
      EXPECT_NEAR(Pitch("ArmRight"), Pitch("LegLeft"), 1e-3f);
    }
    return widest;
  }

  engine::GameObject* figure;
  LimbSwing* swing = nullptr;
};

}  // namespace

TEST_F(WalkerLimbSwing, TheSwingGrowsWithSpeedUpToItsFullWidth) {
  struct Case {
    float speed;            // metres per second
    float lowest, highest;  // widest swing seen, as a share of swingDegrees
  };
  const std::vector<Case> cases = {{0.5f, 0.15f, 0.25f}, {1.0f, 0.4f, 0.5f}, {2.0f, 0.8f, 1.0f}, {6.0f, 0.8f, 1.0f}};
  te.Frames(1);
  for (const Case& c : cases) {
    const float widest = Walk(c.speed, 240) / swing->swingDegrees;
    EXPECT_GE(widest, c.lowest) << c.speed << " m/s";
    EXPECT_LE(widest, c.highest + 1e-4f) << c.speed << " m/s";
    Walk(0.0f, 60);
  }
}

TEST_F(WalkerLimbSwing, AFigureThatStopsLowersItsLimbsWithinAQuarterSecond) {
  te.Frames(1);
  ASSERT_GT(Walk(2.0f, 90), 0.0f);
  Walk(0.0f, 16);
  EXPECT_EQ(swing->swingAngle(), 0.0f);
  for (const auto& limb : kLimbs) EXPECT_NEAR(Pitch(limb), 0.0f, 1e-3f) << limb;
}

TEST_F(WalkerLimbSwing, PausedLimbsHoldTheirPose) {
  te.Frames(1);
  Walk(2.0f, 37);
  const float held = Pitch("LegLeft");
  ASSERT_NE(held, 0.0f);
  te->time().SetTimeScale(0.0f);
  te.Frames(30);
  EXPECT_EQ(Pitch("LegLeft"), held);
}
