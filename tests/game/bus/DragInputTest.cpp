// The one-finger drag input: the direction from a drag, its dead zone and decay, touches held
// still, the mouse held still, and the camera's zoom while dragging.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "game/bus/InputController.h"
#include "support/TestEngine.h"

using game::InputController;
using game::InputTypes;

namespace {

// Feeds finger and mouse events to an InputController and reads its static move and Dir after each
// frame. Dir is the pointer's offset from a reference point as a share of the screen width.
// Scenctivity sets how fast that point follows the pointer, and DeScenctivity how fast Dir fades
// when nothing drags. The fixture starts in Touch mode; tests that need a drag to go on with the
// pointer at rest switch to Editor and use the mouse.
constexpr float kFrame = 1.0f / 60.0f;
// Begin, move and end must all carry the same id to be taken as one finger.
constexpr int kFinger = 3;

class DragInput : public ::testing::Test {
 protected:
  void SetUp() override {
    // Offsets are divided by this width, so 320 pixels make a share of 0.25.
    te->device().screenWidth = 1280;
    engine::GameObject& cameraObject = te->world().CreateObject("Camera");
    camera = &cameraObject.AddComponent<engine::Camera>();
    engine::GameObject& object = te->world().CreateObject("Input");
    drag = &object.AddComponent<InputController>();
    drag->Enable_Input = true;
    drag->E_inputType = InputTypes::Touch;
    drag->Scenctivity = 0.0f;  // the reference point stays where the finger came down
    drag->DeScenctivity = 6.0f;
    drag->mainCamera = camera;
    // The flag is static and would otherwise carry over from an earlier test.
    InputController::move = false;
  }
  void Frame() { te->Frame(kFrame); }
  // A finger down at `at` and seen for one frame.
  void Down(glm::vec2 at) {
    te->input().BeginTouch(kFinger, at);
    Frame();
  }
  // Sends one move and runs one frame. Calling Frame alone instead leaves the finger where it is,
  // which the component treats differently.
  void MoveTo(glm::vec2 to) {
    te->input().MoveTouch(kFinger, to);
    Frame();
  }
  void Lift() {
    te->input().EndTouch(kFinger);
    Frame();
  }

  testing_support::TestEngine te;
  engine::Camera* camera = nullptr;
  InputController* drag = nullptr;
};

}  // namespace

TEST_F(DragInput, ASwipeGivesItsOffsetAsAShareOfTheScreenWidthWithItsSign) {
  struct Case {
    glm::vec2 offset;  // pixels in one frame
    glm::vec2 dir;
  };
  // Each share is the offset over 1280: 300 gives 0.234375 and 400 gives 0.3125. 2560 would give 2
  // and is cut to 1.
  const std::vector<Case> cases = {
      {{320, 0}, {0.25f, 0.0f}},          {{-320, 0}, {-0.25f, 0.0f}},
      {{0, -640}, {0.0f, -0.5f}},                                     // the vertical share is of the width too
      {{300, 400}, {0.234375f, 0.3125f}}, {{2560, 0}, {1.0f, 0.0f}},  // clamped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y));
    const glm::vec2 start(640, 360);
    Down(start);
    EXPECT_TRUE(InputController::move);
    MoveTo(start + c.offset);
    EXPECT_NEAR(InputController::Dir.x, c.dir.x, 1e-5);
    EXPECT_NEAR(InputController::Dir.y, c.dir.y, 1e-5);
    EXPECT_EQ(drag->m_Dir, InputController::Dir);
    Lift();
    // Each frame keeps 0.9 of the direction, so 120 frames leave about 0.000003 of it and the next
    // case starts practically from zero.
    for (int i = 0; i < 120; ++i) Frame();
  }
}

TEST_F(DragInput, AfterReleaseTheDirectionDecaysSmoothlyToZero) {
  Down({640, 360});
  MoveTo({960, 360});
  ASSERT_NEAR(InputController::Dir.x, 0.25f, 1e-5);
  Lift();
  EXPECT_FALSE(InputController::move);
  // Each frame without a finger keeps 1 - dt * DeScenctivity of the direction.
  const float keep = 1.0f - kFrame * drag->DeScenctivity;
  // Lift has already run one frame, so one step of decay is due: keep is 1 - 6 / 60 = 0.9, which
  // gives 0.225. Ten more frames bring it to about 0.078.
  float expected = 0.25f * keep;
  EXPECT_NEAR(InputController::Dir.x, expected, 1e-5);
  for (int i = 0; i < 10; ++i) {
    Frame();
    expected *= keep;
  }
  EXPECT_NEAR(InputController::Dir.x, expected, 1e-5);
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_NEAR(InputController::Dir.x, 0.0f, 1e-4);
}

TEST_F(DragInput, AMoveShorterThanTheDeadZoneDecaysInsteadOfJumping) {
  drag->Scenctivity = 1e6f;  // the reference point catches up with the finger at once
  Down({640, 360});
  MoveTo({960, 360});
  // The offset is measured before the reference point moves; otherwise this move would already
  // read as zero.
  ASSERT_NEAR(InputController::Dir.x, 0.25f, 1e-5);
  MoveTo({960.05f, 360});  // 0.05 pixels from the reference point
  // Taken as a drag, 0.05 pixels would drop the direction to about 0.00004 at once. Inside the
  // dead zone it fades to 0.225, while move stays true because the finger is still moving.
  EXPECT_NEAR(InputController::Dir.x, 0.25f * (1.0f - kFrame * drag->DeScenctivity), 1e-5);
  EXPECT_TRUE(InputController::move);
}

TEST_F(DragInput, AFingerHeldStillCountsAsReleased) {
  Down({640, 360});
  MoveTo({960, 360});
  Frame();  // the finger stays: phase Stationary
  // In Touch mode a resting finger takes the same path as no finger, so the direction fades from
  // 0.25 to 0.225 although the finger is still down.
  EXPECT_FALSE(InputController::move);
  EXPECT_NEAR(InputController::Dir.x, 0.25f * (1.0f - kFrame * drag->DeScenctivity), 1e-5);
}

TEST_F(DragInput, AMouseHeldStillKeepsDraggingWhileTheReferencePointCatchesUp) {
  drag->E_inputType = InputTypes::Editor;
  // Unlike the fixture's zero, this lets the reference point creep toward the pointer, so the
  // offset shrinks while the mouse rests.
  drag->Scenctivity = 3.0f;
  te->input().BeginTouch(engine::Input::kMouseFingerId, {640, 360});
  Frame();
  te->input().MoveTouch(engine::Input::kMouseFingerId, {960, 360});
  Frame();
  const float first = InputController::Dir.x;
  EXPECT_NEAR(first, 0.25f, 1e-5);
  float last = first;
  for (int i = 0; i < 30; ++i) {
    Frame();
    EXPECT_TRUE(InputController::move);
    // The direction must shrink in every frame yet stay above zero, so the reference point may
    // approach the pointer but not pass it.
    EXPECT_LT(InputController::Dir.x, last);
    EXPECT_GT(InputController::Dir.x, 0.0f);
    last = InputController::Dir.x;
  }
  te->input().EndTouch(engine::Input::kMouseFingerId);
  Frame();
  EXPECT_FALSE(InputController::move);
}

TEST_F(DragInput, DraggingWidensTheViewUpTo80DegreesAndReleaseEasesItBackTo60) {
  struct Case {
    float startFov;
    float dragged;   // after ten seconds of dragging
    float released;  // after ten seconds without a finger
  };
  // The second case starts just under the limit, where a full step must be cut short at 80. The
  // third starts above it: dragging neither widens the view nor pulls it back to 80, but release
  // still brings it to 60.
  const std::vector<Case> cases = {{60.0f, 80.0f, 60.0f}, {79.99f, 80.0f, 60.0f}, {90.0f, 90.0f, 60.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.startFov));
    camera->fieldOfView = c.startFov;
    drag->E_inputType = InputTypes::Editor;  // a held mouse drags every frame
    te->input().BeginTouch(engine::Input::kMouseFingerId, {640, 360});
    Frame();
    float widest = camera->fieldOfView;
    for (int i = 0; i < 600; ++i) {
      te->input().MoveTouch(engine::Input::kMouseFingerId, {640.0f + static_cast<float>(i % 2), 360});
      Frame();
      widest = std::max(widest, camera->fieldOfView);
    }
    // A view that starts above 80 is bounded by its own starting value.
    EXPECT_LE(widest, std::max(80.0f, c.startFov));
    EXPECT_FLOAT_EQ(camera->fieldOfView, c.dragged);
    te->input().EndTouch(engine::Input::kMouseFingerId);
    // Followed every frame, so that a dip below 60 on the way back would be caught.
    float narrowest = camera->fieldOfView;
    for (int i = 0; i < 600; ++i) {
      Frame();
      narrowest = std::min(narrowest, camera->fieldOfView);
    }
    EXPECT_GE(narrowest, 60.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, c.released);
  }
}

TEST_F(DragInput, NothingHappensWhileInputIsSwitchedOff) {
  // The touches below still reach the engine's input; the switch keeps this component from turning
  // them into a drag.
  drag->Enable_Input = false;
  Down({640, 360});
  MoveTo({960, 360});
  EXPECT_FALSE(InputController::move);
  EXPECT_EQ(InputController::Dir, glm::vec2(0.0f));
}
