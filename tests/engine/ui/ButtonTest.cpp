/*
 * Drives a button with simulated touches and direct calls, and checks when a click reaches its
 * listeners. The tests build a fresh scene holding one button, queue touch events on the input and
 * then run frames, so a frame has to pass between a touch and the check of its result. A counter
 * raised by a listener on onClick shows how many clicks got through. Calls to Press() take a
 * second path that skips touches but obeys the same conditions. The last tests look at the tint
 * and at the groups above the button.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

using namespace engine;

namespace {

// A button at (100, 100) of 200x100 whose clicks are counted.
struct ButtonScene : ui_test::UiTestScene {
  Button* button = nullptr;
  int clicks = 0;
  ButtonScene() {
    Image& image = AddImage("Button", {100, 100, 200, 100});
    button = &image.gameObject().AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
  }
};

// Takes drags (a scrolling list), so a drag that starts on one of its buttons is its own.
struct DragArea : Component, PointerHandler {
  int beganDrags = 0;
  // Dragging is the one kind of event claimed, so a press still goes to the button under the
  // finger until the movement becomes a drag.
  unsigned HandledPointerEvents() const override { return PointerEvents::Dragging; }
  void OnBeginDrag(const PointerEventData&) override { ++beganDrags; }
};

}  // namespace

TEST(Button, TouchBeganAndEndedOverItClicksOnce) {
  ButtonScene ui;
  ui.input().BeginTouch(0, {150, 150});
  ui.Frame();
  EXPECT_EQ(ui.clicks, 0) << "a click waits for the release";
  ui.input().EndTouch(0);
  ui.Frame();
  // Two more frames run after the release, so a click delivered a second time would push the count
  // past 1.
  ui.Frame();
  ui.Frame();
  EXPECT_EQ(ui.clicks, 1);
}

// Both ends of the touch are queued before a frame runs. Input that kept just the latest state of
// a finger would lose this tap.
TEST(Button, TapWithinOneFrameStillClicksOnce) {
  ButtonScene ui;
  ui.input().BeginTouch(0, {150, 150});
  ui.input().EndTouch(0);
  ui.Frame();
  ui.Frame();
  ui.Frame();
  EXPECT_EQ(ui.clicks, 1);
}

// Both points lie inside the button, which spans 100 to 300 across and 100 to 200 in height.
// Nothing around it takes drags here, so even a long slide leaves the press alive.
TEST(Button, PressThatSlidesWithinTheButtonStillClicks) {
  ButtonScene ui;
  ui.input().BeginTouch(0, {110, 110});
  ui.Frame();
  ui.input().MoveTouch(0, {280, 180});
  ui.Frame();
  ui.input().EndTouch(0);
  ui.Frame();
  EXPECT_EQ(ui.clicks, 1);
}

TEST(Button, PressThatMovesOffBeforeReleaseDoesNotClick) {
  ButtonScene ui;
  ui.input().BeginTouch(0, {150, 150});
  ui.Frame();
  ui.input().MoveTouch(0, {500, 500});
  ui.Frame();
  ui.input().EndTouch(0);
  ui.Frame();
  EXPECT_EQ(ui.clicks, 0);
}

// The finger is over the button when it lifts, but the press began outside at (500, 500). A click
// needs both ends on the button.
TEST(Button, ReleaseOverTheButtonAfterPressingElsewhereDoesNotClick) {
  ButtonScene ui;
  ui.input().BeginTouch(0, {500, 500});
  ui.Frame();
  ui.input().MoveTouch(0, {150, 150});
  ui.Frame();
  ui.input().EndTouch(0);
  ui.Frame();
  EXPECT_EQ(ui.clicks, 0);
}

TEST(Button, CanceledTouchDoesNotClick) {
  ButtonScene ui;
  ui.input().BeginTouch(0, {150, 150});
  ui.Frame();
  ui.input().CancelTouch(0);
  ui.Frame();
  EXPECT_EQ(ui.clicks, 0);
}

TEST(Button, DoesNotClickWhenItCannotTakeTouches) {
  struct Case {
    const char* name;
    std::function<void(Button&)> change;
  };
  const Case cases[] = {
      {"not interactable", [](Button& b) { b.interactable = false; }},
      {"component disabled", [](Button& b) { b.SetEnabled(false); }},
      {"inside a group that is not interactable",
       [](Button& b) { b.transform().parent()->gameObject().AddComponent<CanvasGroup>().interactable = false; }},
  };
  // Each case gets its own scene, so one change cannot hide the effect of another. The tap and
  // Press() are checked separately because Press() does not go through the touch path.
  for (const Case& c : cases) {
    ButtonScene ui;
    c.change(*ui.button);
    ui.Tap({150, 150});
    EXPECT_EQ(ui.clicks, 0) << c.name;
    EXPECT_FALSE(ui.button->Press()) << c.name;
    EXPECT_EQ(ui.clicks, 0) << c.name;
  }
}

TEST(Button, PressOnAnInactiveButtonReturnsFalse) {
  ButtonScene ui;
  ui.button->gameObject().SetActive(false);
  EXPECT_FALSE(ui.button->Press());
  ui.button->gameObject().SetActive(true);
  // The button's own active flag is on again here, so this refusal has to come from the inactive
  // parent.
  ui.button->transform().parent()->gameObject().SetActive(false);
  EXPECT_FALSE(ui.button->Press());
  EXPECT_EQ(ui.clicks, 0);
}

TEST(Button, PressRunsTheWiredOperationsThenTheListeners) {
  ButtonScene ui;
  GameObject& panel = ui.AddRect("Panel", {0, 0, 10, 10});
  PersistentCall hide;
  hide.targetPath = "Canvas/Panel";
  hide.component = "GameObject";
  hide.operation = "SetActive";
  hide.args = {false};
  hide.target = &panel;
  ui.button->onClick.AddPersistent(hide);
  // Starts as true so that the check below fails if the listener does not run at all, as well as
  // if it runs before the panel is hidden.
  bool panelActiveWhenListenerRan = true;
  ui.button->onClick.AddListener([&] { panelActiveWhenListenerRan = panel.activeSelf(); });

  EXPECT_TRUE(ui.button->Press());
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(panelActiveWhenListenerRan);
  EXPECT_EQ(ui.clicks, 1);
}

TEST(Button, ScriptsPressItThroughTheRegistry) {
  ButtonScene ui;
  // Call reports failure as text, so an empty string means the operation was found and run. The
  // context carries a plain pointer to the engine, taken through the scene's wrapper.
  const std::string error = ui.e->registry().Call(*ui.button, "Press", {}, FieldContext{&*ui.e});
  EXPECT_EQ(error, "");
  EXPECT_EQ(ui.clicks, 1);
}

TEST(Button, TouchOnItsLabelClicksTheButton) {
  ButtonScene ui;
  Text& label = ui.AddRect("Label", {0, 0, 200, 100}, &ui.button->gameObject()).AddComponent<Text>();
  // Makes sure the label, and not the button, is what the ray hits. Without this the click would
  // not prove that a touch on a child reaches the button above it.
  ASSERT_EQ(ui.e->ui().Raycast({150, 150}), &label.gameObject());
  ui.Tap({150, 150});
  EXPECT_EQ(ui.clicks, 1);
}

TEST(Button, TwoFingersOnTwoButtonsClickEachOnce) {
  ButtonScene ui;
  Image& other = ui.AddImage("Other", {600, 100, 200, 100});
  int otherClicks = 0;
  other.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++otherClicks; });
  ui.input().BeginTouch(1, {150, 150});
  ui.input().BeginTouch(2, {650, 150});
  ui.Frame();
  // The finger that came down last lifts first. Its release must click its own button and leave
  // the press held by finger 1 untouched.
  ui.input().EndTouch(2);
  ui.Frame();
  EXPECT_EQ(otherClicks, 1);
  EXPECT_EQ(ui.clicks, 0);
  ui.input().EndTouch(1);
  ui.Frame();
  EXPECT_EQ(ui.clicks, 1);
  EXPECT_EQ(otherClicks, 1);
}

TEST(Button, DragTakenByTheListAroundItCancelsTheClick) {
  ButtonScene ui;
  // The drag handler sits on the button's parent. The press starts normally, then the 80 unit move
  // becomes a drag that the parent takes, which releases the button although the finger is still
  // over it.
  auto& area = ui.button->transform().parent()->gameObject().AddComponent<DragArea>();
  ui.input().BeginTouch(0, {120, 150});
  ui.Frame();
  EXPECT_TRUE(ui.button->isPressed());
  ui.input().MoveTouch(0, {200, 150});  // past the drag threshold, still over the button
  ui.Frame();
  EXPECT_EQ(area.beganDrags, 1);
  EXPECT_FALSE(ui.button->isPressed());
  ui.input().EndTouch(0);
  ui.Frame();
  EXPECT_EQ(ui.clicks, 0);
}

TEST(Button, TintsItsImageForPressedAndDisabled) {
  ButtonScene ui;
  Image& image = *ui.button->gameObject().GetComponent<Image>();
  ui.button->pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
  ui.button->disabledColor = {0.2f, 0.2f, 0.2f, 0.5f};
  ui.input().BeginTouch(0, {150, 150});
  ui.Frame();
  EXPECT_EQ(image.tint, ui.button->pressedColor);
  ui.input().EndTouch(0);
  ui.Frame();
  EXPECT_EQ(image.tint, ui.button->normalColor);
  // Changing the field is followed by a frame before the tint is read, just as with the touches
  // above.
  ui.button->interactable = false;
  ui.Frame();
  EXPECT_EQ(image.tint, ui.button->disabledColor);
}

TEST(Button, FollowsTheGroupsAboveItAsTheyChangeBetweenFrames) {
  struct Case {
    const char* name;
    bool groupFirst;  // a group that is not interactable on the canvas before the first frame
    // The group passed in is null unless groupFirst is set, so an entry that uses it must also set
    // groupFirst.
    std::function<void(ButtonScene&, CanvasGroup*)> change;
    bool interactable;
  };
  const Case cases[] = {
      {"nothing changes", false, [](ButtonScene&, CanvasGroup*) {}, true},
      {"a group added above", false,
       [](ButtonScene& ui, CanvasGroup*) {
         ui.button->transform().parent()->gameObject().AddComponent<CanvasGroup>().interactable = false;
       },
       false},
      {"the group turned interactable", true, [](ButtonScene&, CanvasGroup* g) { g->interactable = true; }, true},
      {"the group disabled", true, [](ButtonScene&, CanvasGroup* g) { g->SetEnabled(false); }, true},
      {"the group destroyed", true, [](ButtonScene& ui, CanvasGroup* g) { ui.e->world().Destroy(*g); }, true},
      {"a group of its own ignores the ones above", true,
       [](ButtonScene& ui, CanvasGroup*) {
         // The locked group on the canvas stays in place; the button's own group stops the lookup
         // before it gets there.
         ui.button->gameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
       },
       true},
      {"moved under a locked panel", false,
       [](ButtonScene& ui, CanvasGroup*) {
         GameObject& panel = ui.AddRect("Locked", {0, 0, 400, 400});
         panel.AddComponent<CanvasGroup>().interactable = false;
         ui.button->transform().SetParent(&panel.transform(), true);
       },
       false},
  };
  for (const Case& c : cases) {
    ButtonScene ui;
    CanvasGroup* group = nullptr;
    if (c.groupFirst) {
      group = &ui.button->transform().parent()->gameObject().AddComponent<CanvasGroup>();
      group->interactable = false;
    }
    // Lets the button settle under the starting hierarchy, so that the change made next has an
    // earlier answer to replace.
    ui.Frame();
    EXPECT_EQ(ui.button->IsInteractable(), !c.groupFirst) << c.name << ", before";
    c.change(ui, group);
    ui.Frame();
    EXPECT_EQ(ui.button->IsInteractable(), c.interactable) << c.name;
    // Guards against a stale answer by comparing it with one worked out from the hierarchy at this
    // moment.
    EXPECT_EQ(ui.button->IsInteractable(),
              ui.button->interactable && CanvasGroup::AllowsInteraction(ui.button->gameObject()))
        << c.name << ": as a fresh look up the hierarchy finds";
  }
}
