/*
 * Checks how touches turn into pointer events and which object gets them. A test moves fingers
 * through the scene's input and runs a frame after each step, since the events are read only once
 * a frame has handled the touch. Recorder components write down what arrives, and the tests
 * compare the whole list, so a missing, extra or misplaced event fails. WheelScene supplies a
 * handler on a parent whose image child is what the finger really hits.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestScene.h"

using namespace engine;

namespace {

// An on-screen control (a pedal, a steering wheel) that writes down every event it gets.
struct Recorder : Component, PointerHandler {
  // The mask reported through HandledPointerEvents. A test narrows it to let the remaining events
  // go on to a handler further up.
  unsigned wanted = PointerEvents::All;
  std::vector<std::string> events;
  // Note appends to both lists together, so data[i] always belongs to events[i].
  std::vector<PointerEventData> data;
  unsigned HandledPointerEvents() const override { return wanted; }
  void Note(const char* name, const PointerEventData& e) {
    events.push_back(name);
    data.push_back(e);
  }
  void OnPointerDown(const PointerEventData& e) override { Note("Down", e); }
  void OnPointerUp(const PointerEventData& e) override { Note("Up", e); }
  void OnPointerClick(const PointerEventData& e) override { Note("Click", e); }
  void OnPointerEnter(const PointerEventData& e) override { Note("Enter", e); }
  void OnPointerExit(const PointerEventData& e) override { Note("Exit", e); }
  void OnBeginDrag(const PointerEventData& e) override { Note("BeginDrag", e); }
  void OnDrag(const PointerEventData& e) override { Note("Drag", e); }
  void OnEndDrag(const PointerEventData& e) override { Note("EndDrag", e); }
};

using Events = std::vector<std::string>;

// A wheel object with a handler and an image child that takes the touches.
struct WheelScene : ui_test::UiTestScene {
  Recorder* wheel = nullptr;
  GameObject* knob = nullptr;
  WheelScene() {
    GameObject& w = AddRect("Wheel", {0, 0, 300, 300});
    wheel = &w.AddComponent<Recorder>();
    // The knob fills the whole wheel, which has no graphic of its own, so a touch hits the knob
    // and the search for a handler has to climb to the parent.
    knob = &AddImage("Knob", {0, 0, 300, 300}, &w).gameObject();
  }
};

}  // namespace

TEST(UiPointer, DownDragAndUpReachAHandlerOnAnAncestor) {
  WheelScene ui;
  ui.input().BeginTouch(3, {100, 100});
  ui.Frame();
  EXPECT_EQ(ui.wheel->events, (Events{"Enter", "Down"}));
  ui.input().MoveTouch(3, {104, 100});  // under the drag threshold
  ui.Frame();
  EXPECT_EQ(ui.wheel->events, (Events{"Enter", "Down"}));
  // The first move past the threshold yields both BeginDrag and Drag in one frame; the next move
  // adds only a Drag.
  ui.input().MoveTouch(3, {130, 120});
  ui.Frame();
  ui.input().MoveTouch(3, {140, 120});
  ui.Frame();
  ui.input().EndTouch(3);
  ui.Frame();
  // Click comes even after a drag, because the finger is lifted over the same control. It falls
  // between Up and EndDrag, and Exit closes the list.
  EXPECT_EQ(ui.wheel->events, (Events{"Enter", "Down", "BeginDrag", "Drag", "Drag", "Up", "Click", "EndDrag", "Exit"}));

  // Index 4 is the second Drag, after Enter, Down, BeginDrag and the first Drag. Its delta covers
  // the last move only, 140 - 130 = 10, while pressPosition stays where the finger went down.
  const PointerEventData& lastDrag = ui.wheel->data[4];
  EXPECT_EQ(lastDrag.pointerId, 3);
  EXPECT_EQ(lastDrag.position, glm::vec2(140, 120));
  EXPECT_EQ(lastDrag.delta, glm::vec2(10, 0));
  EXPECT_EQ(lastDrag.pressPosition, glm::vec2(100, 100));
}

TEST(UiPointer, ReleaseOffTheControlStillLiftsItButDoesNotClick) {
  WheelScene ui;
  ui.input().BeginTouch(0, {100, 100});
  ui.Frame();
  ui.input().MoveTouch(0, {600, 600});
  ui.Frame();
  ui.input().EndTouch(0);
  ui.Frame();
  // Leaving the control gives Exit before the drag starts. Up and EndDrag still reach the wheel
  // that took the press, so a held pedal is let go, but there is no Click.
  EXPECT_EQ(ui.wheel->events, (Events{"Enter", "Down", "Exit", "BeginDrag", "Drag", "Up", "EndDrag"}));
}

TEST(UiPointer, EachEventGoesToTheNearestHandlerThatTakesIt) {
  WheelScene ui;
  auto& pedal = ui.knob->AddComponent<Recorder>();
  pedal.wanted = PointerEvents::Press;  // the wheel above keeps hover, click and drag
  ui.input().BeginTouch(0, {100, 100});
  ui.Frame();
  ui.input().EndTouch(0);
  ui.Frame();
  EXPECT_EQ(pedal.events, (Events{"Down", "Up"}));
  EXPECT_EQ(ui.wheel->events, (Events{"Enter", "Click", "Exit"}));
}

TEST(UiPointer, DisabledHandlerIsPassedOver) {
  WheelScene ui;
  auto& inner = ui.knob->AddComponent<Recorder>();
  // With the inner handler disabled the wheel must get the full sequence, just as if the knob had
  // no handler.
  inner.SetEnabled(false);
  ui.Tap({100, 100});
  EXPECT_TRUE(inner.events.empty());
  EXPECT_EQ(ui.wheel->events, (Events{"Enter", "Down", "Up", "Click", "Exit"}));
}

TEST(UiPointer, PointerOverUiIsKnownPerFinger) {
  WheelScene ui;
  ui.input().BeginTouch(0, {100, 100});
  ui.input().BeginTouch(1, {900, 600});
  ui.Frame();
  EXPECT_TRUE(ui.e->ui().IsPointerOverGameObject(0));
  EXPECT_FALSE(ui.e->ui().IsPointerOverGameObject(1));
  EXPECT_TRUE(ui.e->ui().IsPointerOverGameObject());
}

TEST(UiPointer, ThrowingHandlerDoesNotStopTheOtherFingers) {
  struct Thrower : Component, PointerHandler {
    void OnPointerDown(const PointerEventData&) override { throw std::runtime_error("broken control"); }
  };
  WheelScene ui;
  ui.AddImage("Broken", {500, 0, 100, 100}).gameObject().AddComponent<Thrower>();
  // Both fingers go down in the same frame, one on the throwing control and one on the wheel. The
  // wheel's events show that the exception neither escapes Frame nor ends the work for the other
  // finger.
  ui.input().BeginTouch(0, {550, 50});
  ui.input().BeginTouch(1, {100, 100});
  ui.Frame();
  EXPECT_EQ(ui.wheel->events, (Events{"Enter", "Down"}));
}
