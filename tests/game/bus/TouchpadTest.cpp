// The touch rotation: a vertical drag turns the target about its own Z axis while switched on.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/bus/Touchpad.h"
#include "support/TestEngine.h"

using game::Touchpad;

namespace {

constexpr int kFinger = 1;

class TouchpadRotation : public ::testing::Test {
 protected:
  void SetUp() override {
    target = &te->world().CreateObject("Dial");
    pad = &te->world().CreateObject("Pad").AddComponent<Touchpad>();
    pad->targetobject = *target;
    te.Frames(1);
  }
  float ZAngle() { return target->transform().localEulerAngles().z; }
  void FingerAt(glm::vec2 at) {
    te->input().MoveTouch(kFinger, at);
    te.Frames(1);
  }

  testing_support::TestEngine te;
  engine::GameObject* target = nullptr;
  Touchpad* pad = nullptr;
};

float Wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

}  // namespace

TEST_F(TouchpadRotation, AnUpwardDragTurnsTheTargetClockwiseByTheSpeedPerPixel) {
  EXPECT_EQ(Touchpad::instance.Get(), pad);
  te->input().BeginTouch(kFinger, {100, 100});
  te.Frames(1);
  pad->ActivateTouchpad();
  FingerAt({100, 140});  // 40 pixels up
  EXPECT_NEAR(Wrapped(ZAngle()), -0.05f * 40.0f, 1e-3);
  FingerAt({130, 120});  // 20 pixels down; sideways moves do nothing
  EXPECT_NEAR(Wrapped(ZAngle()), -0.05f * 20.0f, 1e-3);
}

TEST_F(TouchpadRotation, SwitchedOffItLeavesTheTargetAloneAndSwitchingOnForgetsEarlierMoves) {
  te->input().BeginTouch(kFinger, {100, 100});
  te.Frames(1);
  FingerAt({100, 300});
  EXPECT_NEAR(Wrapped(ZAngle()), 0.0f, 1e-4);
  pad->ActivateTouchpad();  // the 200 pixels before do not count
  te.Frames(1);
  EXPECT_NEAR(Wrapped(ZAngle()), 0.0f, 1e-4);
  FingerAt({100, 310});
  EXPECT_NEAR(Wrapped(ZAngle()), -0.5f, 1e-3);
  pad->DeactivateTouchpad();
  FingerAt({100, 500});
  EXPECT_NEAR(Wrapped(ZAngle()), -0.5f, 1e-3);
}

TEST_F(TouchpadRotation, WithoutATargetItOnlyTracksThePointer) {
  pad->targetobject = nullptr;
  te->input().BeginTouch(kFinger, {100, 100});
  te.Frames(1);
  pad->ActivateTouchpad();
  FingerAt({100, 200});
  pad->targetobject = *target;
  FingerAt({100, 210});  // only the move since the last frame turns it
  EXPECT_NEAR(Wrapped(ZAngle()), -0.5f, 1e-3);
}
