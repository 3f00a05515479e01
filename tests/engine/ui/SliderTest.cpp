/*
 * Checks how a slider turns calls, touches and a loaded field into a value, and who is told about
 * it. The shared scene listens both through the onValueChanged action list and through a listener
 * that receives the number, so the tests can compare the two. New values are brought into range
 * and rounded if asked, and notices follow only if the result differs from the current value. The
 * fill bar's anchors follow the value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Registry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTestScene.h"

using namespace engine;

namespace {

// A 200-unit wide slider at (100, 100) with a fill bar, counting every kind of notice.
struct SliderScene : ui_test::UiTestScene {
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  int actionNotices = 0;
  std::vector<float> values;
  SliderScene() {
    Image& background = AddImage("Slider", {100, 100, 200, 20});
    slider = &background.gameObject().AddComponent<Slider>();
    fill = AddImage("Fill", {0, 0, 0, 0}, &background.gameObject()).gameObject().GetComponent<RectTransform>();
    // Stretching ties the bar to the slider's rectangle, so moving its right anchor is enough to
    // change its length.
    fill->Stretch();
    slider->fillRect = fill;
    slider->onValueChanged.AddListener([this] { ++actionNotices; });
    slider->AddValueChangedListener([this](float v) { values.push_back(v); });
  }
};

}  // namespace

TEST(Slider, SetValueClampsRoundsAndNotifiesOnlyOnChange) {
  struct Case {
    const char* name;
    float minValue, maxValue;
    bool wholeNumbers;
    float start, set;
    float expected;
    bool notified;
  };
  const Case cases[] = {
      {"inside the range", 0, 1, false, 0.2f, 0.7f, 0.7f, true},
      {"above the range", 0, 1, false, 0.2f, 3.0f, 1.0f, true},
      {"below the range", 10, 20, false, 15, -4, 10, true},
      {"same value again", 0, 1, false, 0.5f, 0.5f, 0.5f, false},
      {"clamped onto the current value", 0, 1, false, 1.0f, 5.0f, 1.0f, false},
      {"whole numbers round", 0, 10, true, 2, 6.6f, 7, true},
      {"whole numbers, rounds onto the current value", 0, 10, true, 7, 7.3f, 7, false},
  };
  for (const Case& c : cases) {
    SliderScene ui;
    // The limits are set before the starting value, so that a start such as 15 is judged against
    // its own range of 10 to 20.
    ui.slider->minValue = c.minValue;
    ui.slider->maxValue = c.maxValue;
    ui.slider->wholeNumbers = c.wholeNumbers;
    ui.slider->SetValueWithoutNotify(c.start);
    ASSERT_EQ(ui.actionNotices, 0) << c.name << ": SetValueWithoutNotify stays quiet";
    ui.slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(ui.slider->value(), c.expected) << c.name;
    EXPECT_EQ(ui.actionNotices, c.notified ? 1 : 0) << c.name;
    EXPECT_EQ(ui.values, c.notified ? std::vector<float>{c.expected} : std::vector<float>{}) << c.name;
  }
}

TEST(Slider, TouchAndDragSetTheValueAlongItsLength) {
  SliderScene ui;
  ui.slider->maxValue = 100;
  // The slider runs from 100 to 300, so x = 150 is 50 / 200 of its length, or 25 on a scale of
  // 100.
  ui.input().BeginTouch(0, {150, 110});  // a quarter of the way
  ui.Frame();
  EXPECT_FLOAT_EQ(ui.slider->value(), 25);
  ui.input().MoveTouch(0, {400, 110});  // dragged past the end
  ui.Frame();
  EXPECT_FLOAT_EQ(ui.slider->value(), 100);
  EXPECT_EQ(ui.values, (std::vector<float>{25, 100}));
  // The fill bar stretches from the start to the value.
  EXPECT_FLOAT_EQ(ui.fill->anchorMax.x, 1.0f);
  ui.slider->SetValue(40);
  EXPECT_FLOAT_EQ(ui.fill->anchorMin.x, 0.0f);
  EXPECT_FLOAT_EQ(ui.fill->anchorMax.x, 0.4f);
}

TEST(Slider, NonInteractableSliderIgnoresTouches) {
  SliderScene ui;
  ui.slider->interactable = false;
  // On a live slider this point would give 0.75, so a value still at 0 shows that the touch was
  // ignored.
  ui.Tap({250, 110});
  EXPECT_FLOAT_EQ(ui.slider->value(), 0);
  EXPECT_TRUE(ui.values.empty());
}

TEST(Slider, ValueFromTheSceneFileIsBroughtIntoRangeQuietly) {
  ui_test::UiTestScene ui;
  GameObject& o = ui.AddRect("Slider", {0, 0, 100, 10});
  o.SetActive(false);
  auto& slider = o.AddComponent<Slider>();
  int notices = 0;
  slider.onValueChanged.AddListener([&] { ++notices; });
  // Writes the field through the registry while the object is inactive. Once it is switched on,
  // 7.5 is cut to the default maximum of 1 and no listener hears of it.
  ui.e->registry().Find("Slider")->FindField("value")->set(slider, 7.5, FieldContext{&*ui.e});
  o.SetActive(true);
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);
  EXPECT_EQ(notices, 0);
}
