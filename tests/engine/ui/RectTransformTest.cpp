/*
 * Checks where interface rectangles land, with expected numbers worked out by hand. A rectangle
 * follows from its anchors, pivot, position and size within its parent, then from the scale and
 * turn of its ancestors, and finally from the canvas scale factor when screen pixels are wanted.
 * The tests set up elements in a scene, change the screen size or a transform, and read the
 * rectangles back, mostly without running a frame. Coordinates start at the bottom-left corner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestScene.h"

using namespace engine;

namespace {

// Compares within a hundredth of a unit, because the expected values in the tables are rounded to
// three decimals.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  constexpr float kTolerance = 0.01f;
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
  EXPECT_NEAR(actual.width, expected.width, kTolerance) << what;
  EXPECT_NEAR(actual.height, expected.height, kTolerance) << what;
}

struct AnchorCase {
  const char* name;
  // The size is added to the span between the anchors, so it is the full size when they coincide
  // and a negative inset when they stretch: -40 across a 1280 wide canvas leaves 1240, starting at
  // 20 with a centred pivot.
  glm::vec2 anchorMin, anchorMax, pivot, position, size;
  Rect at1280x720;  // screen pixels, scale factor 1
  // On the wide screen the canvas measures 2560 / 1.41421 = 1810.19 by 509.12 units. The centred
  // case starts at 905.10 - 50 = 855.10 units, which is 1209.289 pixels.
  Rect at2560x720;  // twice the width ratio, same height ratio: scale factor sqrt(2)
};

const AnchorCase kAnchorCases[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 50},
     {590, 335, 100, 50},
     {1209.289f, 324.645f, 141.421f, 70.711f}},
    {"bottom-left corner, offset",
     {0, 0},
     {0, 0},
     {0, 0},
     {10, 20},
     {200, 80},
     {10, 20, 200, 80},
     {14.142f, 28.284f, 282.843f, 113.137f}},
    {"top-right corner, pivot top-right",
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -10},
     {100, 100},
     {1170, 610, 100, 100},
     {2404.437f, 564.437f, 141.421f, 141.421f}},
    {"stretched with insets",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-40, -20},
     {20, 10, 1240, 700},
     {28.284f, 14.142f, 2503.431f, 691.716f}},
    {"bar along the bottom edge", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 60}, {0, 0, 1280, 60}, {0, 0, 2560, 84.853f}},
};

}  // namespace

TEST(RectTransform, ScreenRectFollowsAnchorsPivotAndCanvasScaleAtTwoScreenSizes) {
  ui_test::UiTestScene ui;
  for (const AnchorCase& c : kAnchorCases) {
    auto& rt = *ui.AddRect(c.name, glm::vec4(0)).GetComponent<RectTransform>();
    rt.Set(c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    // Just the width is set, so the expected values rely on the test device being 720 high. No
    // frame runs before the read, so ScreenRect has to reflect the new width at once.
    ui.e->device().screenWidth = 1280;
    ExpectRect(rt.ScreenRect(), c.at1280x720, std::string(c.name) + " at 1280x720");
    ui.e->device().screenWidth = 2560;
    ExpectRect(rt.ScreenRect(), c.at2560x720, std::string(c.name) + " at 2560x720");
  }
}

TEST(RectTransform, ChildIsPlacedInItsParentsScaledRectangle) {
  ui_test::UiTestScene ui;
  GameObject& panel = ui.AddRect("Panel", {100, 100, 400, 200});
  panel.transform().SetLocalScale(glm::vec3(2.0f, 2.0f, 1.0f));
  GameObject& corner = ui.AddRect("Corner", {0, 0, 50, 50}, &panel);
  auto& rt = *corner.GetComponent<RectTransform>();
  // The panel's top-right corner is at (900, 500) once doubled. The child's 50 units become 100
  // there, and hanging from its own top-right corner it starts at (800, 400). Its own rect() stays
  // unscaled.
  rt.Set({1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50});

  // The panel doubles about its pivot (its bottom-left corner); the child hangs from its top-right.
  ExpectRect(panel.GetComponent<RectTransform>()->WorldRect(), {100, 100, 800, 400}, "panel");
  ExpectRect(rt.WorldRect(), {800, 400, 100, 100}, "corner");
  ExpectRect(rt.rect(), {-50, -50, 50, 50}, "corner, own rectangle about its pivot");
}

TEST(RectTransform, ObjectWithoutRectTransformFillsItsParent) {
  ui_test::UiTestScene ui;
  GameObject& panel = ui.AddRect("Panel", {100, 50, 300, 200});
  // The group has a plain transform, so the button's offset counts from the panel: 100 + 10 and 50
  // + 10.
  GameObject& group = ui.e->world().CreateObject("Group", &panel.transform());
  GameObject& button = ui.AddRect("Button", {10, 10, 40, 20}, &group);
  ExpectRect(button.GetComponent<RectTransform>()->WorldRect(), {110, 60, 40, 20}, "button in a plain group");
}

TEST(RectTransform, ElementOutsideAnyCanvasIsLaidOutOnTheScreen) {
  testing_support::TestEngine e;
  e->device().screenWidth = 800;
  e->device().screenHeight = 600;
  GameObject& o = e->world().CreateObject("Loose");
  auto& rt = o.AddComponent<RectTransform>();
  // Anchored and pivoted at the bottom right, so the left edge is 800 - 100 = 700.
  rt.Set({1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 40});
  EXPECT_EQ(rt.canvas(), nullptr);
  ExpectRect(rt.ScreenRect(), {700, 0, 100, 40}, "right-bottom corner of an 800x600 screen");
}

TEST(RectTransform, CanvasScaleFactorBlendsWidthAndHeightRatiosInLogSpace) {
  struct Case {
    int width, height;
    float match;
    float scale;
  };
  const Case cases[] = {
      {1280, 720, 0.5f, 1.0f}, {1920, 1080, 0.5f, 1.5f},
      {640, 360, 0.5f, 0.5f},  {2560, 720, 0.5f, 1.41421f},  // a plain average of the ratios would give 1.5
      {2560, 720, 0.0f, 2.0f}, {2560, 720, 1.0f, 1.0f},
  };
  ui_test::UiTestScene ui;
  for (const Case& c : cases) {
    ui.e->device().screenWidth = c.width;
    ui.e->device().screenHeight = c.height;
    ui.canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(ui.canvas->scaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
    // The canvas size is in units before scaling, so multiplying by the scale has to give back the
    // screen width.
    EXPECT_NEAR(ui.canvas->size().x * c.scale, static_cast<float>(c.width), 0.01f) << "canvas covers the screen";
  }
  ui.canvas->scaleWithScreenSize = false;
  ui.canvas->constantScaleFactor = 2.0f;
  EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 2.0f);
}

TEST(RectTransform, NestedCanvasIsLaidOutInsideTheOuterOne) {
  ui_test::UiTestScene ui;
  ui.e->device().screenWidth = 1920;
  ui.e->device().screenHeight = 1080;
  GameObject& inner = ui.AddRect("Inner", {100, 100, 200, 100});
  inner.AddComponent<Canvas>();
  GameObject& leaf = ui.AddRect("Leaf", {10, 10, 20, 20}, &inner);
  // The inner canvas does not take over its children: the leaf still belongs to the outer one, and
  // the scale is applied once. Its corner is at 100 + 10 = 110 units, or 165 pixels at 1.5.
  EXPECT_EQ(leaf.GetComponent<RectTransform>()->canvas(), ui.canvas);
  ExpectRect(leaf.GetComponent<RectTransform>()->ScreenRect(), {165, 165, 30, 30}, "leaf at scale 1.5");
}

// A dial turned about its centre carries its marks round with it, and a finger finds a mark where
// it is drawn, not where it sat before the turn.
TEST(RectTransform, TurnedParentCarriesItsChildrenRoundItsPivot) {
  struct TurnCase {
    float degrees;
    glm::vec2 markCentre;  // canvas units
  };
  // The mark sits 80 units above the dial's centre (640, 360), and positive angles turn
  // counterclockwise. At 30 degrees the offset becomes (-40, 69.282), which gives (600, 429.282).
  const TurnCase cases[] = {{0.0f, {640, 440}},   {90.0f, {560, 360}},  {180.0f, {640, 280}},
                            {270.0f, {720, 360}}, {-90.0f, {720, 360}}, {30.0f, {600, 429.282f}}};
  for (const TurnCase& c : cases) {
    ui_test::UiTestScene ui;
    GameObject& dial = ui.AddRect("Dial", {0, 0, 0, 0});
    dial.GetComponent<RectTransform>()->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {640, 360}, {200, 200});
    dial.transform().SetLocalEulerAngles({0.0f, 0.0f, c.degrees});
    GameObject& mark = ui.AddRect("Mark", {0, 0, 0, 0}, &dial);
    mark.GetComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {20, 20});
    int clicks = 0;
    mark.AddComponent<Image>();
    mark.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
    const std::string what = "dial turned " + std::to_string(c.degrees);
    // The expected size stays 20 by 20 even at 30 degrees, so WorldRect is not the larger box that
    // would enclose the turned corners.
    ExpectRect(mark.GetComponent<RectTransform>()->WorldRect(), {c.markCentre.x - 10, c.markCentre.y - 10, 20, 20},
               what);
    ui.Tap(c.markCentre);
    EXPECT_EQ(clicks, 1) << what;
  }
}
