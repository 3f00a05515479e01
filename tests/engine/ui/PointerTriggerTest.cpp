// A hold button: a finger coming down on the element runs its down actions, and lifting that
// finger (wherever it has gone) runs its up actions; a disabled trigger runs neither, and a tap
// elsewhere reaches it not at all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/UiTestScene.h"

namespace {

struct HoldButton : ui_test::UiTestScene {
  engine::PointerTrigger* trigger = nullptr;
  std::vector<std::string> calls;
  HoldButton() {
    engine::Image& image = AddImage("WashBtn", {100, 100, 200, 200});
    trigger = &image.gameObject().AddComponent<engine::PointerTrigger>();
    trigger->onPointerDown.AddListener([this] { calls.push_back("down"); });
    trigger->onPointerUp.AddListener([this] { calls.push_back("up"); });
  }
};

}  // namespace

TEST(PointerTrigger, HoldingRunsDownOnceAndLiftingRunsUpEvenAfterTheFingerSlidOff) {
  HoldButton ui;
  ui.input().BeginTouch(0, {200, 200});
  for (int i = 0; i < 10; ++i) ui.Frame();
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"down"})) << "once, however long it is held";
  ui.input().MoveTouch(0, {700, 600});
  ui.Frame();
  ui.input().EndTouch(0);
  ui.Frame();
  EXPECT_EQ(ui.calls, (std::vector<std::string>{"down", "up"}));
}

TEST(PointerTrigger, ATapElsewhereOrOnADisabledTriggerRunsNothing) {
  HoldButton ui;
  ui.Tap({600, 600});
  EXPECT_TRUE(ui.calls.empty());
  ui.trigger->SetEnabled(false);
  ui.Tap({200, 200});
  EXPECT_TRUE(ui.calls.empty());
}
