/*
 * Checks what UiSystem::BuildDrawList returns: the order of the items, their colours after tints
 * and group alphas, and the sizes after scaling to screen pixels. Each test builds a small canvas
 * with UiTestScene, sets fields on its components and compares the items with numbers worked out
 * by hand. The tests that look at a Button's tint run a frame before they build the list; the
 * others build it straight from the scene they have just set up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestScene.h"

using namespace engine;

namespace {

std::vector<std::string> Names(const std::vector<UiDrawItem>& items) {
  std::vector<std::string> out;
  for (const auto& i : items) out.push_back(i.object->name());
  return out;
}

}  // namespace

// Canvases come in rising sorting order, and within a canvas a parent comes before its children
// and those before the parent's next sibling. The inactive image gives no item at all, and neither
// do the canvas objects, which carry no graphic.
TEST(UiDrawList, ComesInCanvasOrderThenHierarchyOrder) {
  ui_test::UiTestScene ui(2);
  GameObject& panel = ui.AddImage("Panel", {0, 0, 100, 100}).gameObject();
  ui.AddImage("PanelChild", {0, 0, 10, 10}, &panel);
  ui.AddImage("Sibling", {0, 0, 10, 10});
  ui.AddImage("Hidden", {0, 0, 10, 10}).gameObject().SetActive(false);
  // Created after the first canvas but with order 1 against its 2, so "Background" must still come
  // first in the list.
  Canvas& back = ui.AddCanvas("Back", 1);
  ui.AddImage("Background", {0, 0, 10, 10}, &back.gameObject());

  EXPECT_EQ(Names(ui.e->ui().BuildDrawList()),
            (std::vector<std::string>{"Background", "Panel", "PanelChild", "Sibling"}));
}

TEST(UiDrawList, ColoursMultiplyTintAndGroupAlphas) {
  ui_test::UiTestScene ui;
  GameObject& panel = ui.AddRect("Panel", {0, 0, 400, 400});
  panel.AddComponent<CanvasGroup>().alpha = 0.5f;
  GameObject& inner = ui.AddRect("Inner", {0, 0, 400, 400}, &panel);
  inner.AddComponent<CanvasGroup>().alpha = 0.5f;
  Image& image = ui.AddImage("Image", {0, 0, 100, 100}, &inner);
  image.color = {1.0f, 0.5f, 0.25f, 0.8f};
  auto& button = image.gameObject().AddComponent<Button>();
  button.interactable = false;
  button.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
  ui.Frame();

  // Panel and Inner are bare rectangles with groups, so the image is the one item. Red is 1.0 *
  // 0.5 = 0.5, green 0.5 * 0.5 = 0.25 and blue 0.25 * 0.5 = 0.125. Alpha is the image's 0.8 times
  // the disabled tint's 0.5 times both groups (0.5 * 0.5 = 0.25), which makes 0.1.
  const auto items = ui.e->ui().BuildDrawList();
  ASSERT_EQ(items.size(), 1u);
  const glm::vec4 c = items[0].color;
  EXPECT_FLOAT_EQ(c.r, 0.5f);
  EXPECT_FLOAT_EQ(c.g, 0.25f);
  EXPECT_FLOAT_EQ(c.b, 0.125f);
  EXPECT_FLOAT_EQ(c.a, 0.8f * 0.5f * 0.25f);
  // The tint is laid over the colour the game set; the colour itself stays.
  EXPECT_FLOAT_EQ(image.color.r, 1.0f);
}

TEST(UiDrawList, CarriesSpriteFillAndTextInScreenPixels) {
  ui_test::UiTestScene ui;
  // The screen is 1.5 times the 1280x720 reference both ways, so the gauge at (10, 20) with size
  // 100 is expected at (15, 30) with size 150, and font size 30 becomes 45.
  ui.e->device().screenWidth = 1920;
  ui.e->device().screenHeight = 1080;
  Image& gauge = ui.AddImage("Gauge", {10, 20, 100, 100});
  gauge.sprite = ui.e->assets().GetSprite("gauge");
  gauge.type = ImageType::Filled;
  // Past full on purpose: the item must carry 1.0, so whoever draws it gets a fraction no greater
  // than one.
  gauge.fillAmount = 1.7f;
  Text& label = ui.AddRect("Label", {0, 0, 200, 40}).AddComponent<Text>();
  label.text = "Level 3";
  label.fontSize = 30;
  label.bold = true;
  label.alignment = TextAnchor::MiddleCenter;

  const auto items = ui.e->ui().BuildDrawList();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, UiDrawItem::Kind::Image);
  ASSERT_NE(items[0].sprite, nullptr);
  EXPECT_EQ(items[0].sprite->name, "gauge");
  EXPECT_EQ(items[0].imageType, ImageType::Filled);
  EXPECT_FLOAT_EQ(items[0].fillAmount, 1.0f);
  EXPECT_EQ(items[0].screenRect, (Rect{15, 30, 150, 150}));
  EXPECT_EQ(items[1].kind, UiDrawItem::Kind::Text);
  EXPECT_EQ(items[1].text, "Level 3");
  EXPECT_FLOAT_EQ(items[1].fontSize, 45.0f);
  EXPECT_TRUE(items[1].bold);
  EXPECT_EQ(items[1].alignment, TextAnchor::MiddleCenter);
}

TEST(UiDrawList, CornerRadiusGrowsWithTheCanvasAndTheElementsOwnScale) {
  ui_test::UiTestScene ui;
  ui.e->device().screenWidth = 1920;  // 1.5 screen pixels per canvas unit
  ui.e->device().screenHeight = 1080;
  Image& button = ui.AddImage("Button", {0, 0, 200, 100});
  button.cornerRadius = 20.0f;
  Image& popped = ui.AddImage("Popped", {0, 0, 200, 100});
  popped.cornerRadius = 20.0f;
  // The element's own scale multiplies the canvas scale: 20 * 1.5 = 30 for the plain button, and
  // 20 * 1.5 * 2 = 60 for this one.
  popped.transform().SetLocalScale({2.0f, 2.0f, 1.0f});

  const auto items = ui.e->ui().BuildDrawList();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_FLOAT_EQ(items[0].cornerRadius, 30.0f);
  EXPECT_FLOAT_EQ(items[1].cornerRadius, 60.0f);
}

// A label inside a group drawn at a scale (a menu folding away, a button that pops) is lettered at
// that scale, so it keeps to its shrinking or swelling shape.
TEST(UiDrawList, TextIsLetteredAtItsOwnAndItsParentsScale) {
  // The last two fields are the expected pixel sizes, 30 and 20 canvas units times 1.5 times both
  // scales. With a parent at 0.2 that gives 30 * 1.5 * 0.2 = 9 and 20 * 1.5 * 0.2 = 6; with 0.5
  // and 2.0 the scales cancel out and leave 45 and 30.
  struct Case {
    float parentScale, ownScale, fontSize, minSize;
  };
  const Case cases[] = {
      {1.0f, 1.0f, 45.0f, 30.0f}, {0.2f, 1.0f, 9.0f, 6.0f}, {1.0f, 1.08f, 48.6f, 32.4f}, {0.5f, 2.0f, 45.0f, 30.0f}};
  for (const Case& c : cases) {
    ui_test::UiTestScene ui;
    ui.e->device().screenWidth = 1920;  // 1.5 screen pixels per canvas unit
    ui.e->device().screenHeight = 1080;
    GameObject& group = ui.AddRect("Menu", {0, 0, 300, 300});
    group.transform().SetLocalScale({c.parentScale, c.parentScale, 1.0f});
    GameObject& label = ui.AddRect("Label", {0, 0, 100, 40}, &group);
    label.transform().SetLocalScale({c.ownScale, c.ownScale, 1.0f});
    Text& text = label.AddComponent<Text>();
    text.fontSize = 30;
    text.bestFit = true;
    // The lower limit has to scale along with the font size. If it stayed at 30 pixels, the label
    // at scale 0.2 would have a minimum above its own size of 9.
    text.bestFitMinSize = 20;
    const auto items = ui.e->ui().BuildDrawList();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].fontSize, c.fontSize) << c.parentScale << " x " << c.ownScale;
    EXPECT_FLOAT_EQ(items[0].bestFitMinSize, c.minSize) << c.parentScale << " x " << c.ownScale;
  }
}

TEST(UiDrawList, ItemColourFollowsTheControlsState) {
  struct Case {
    const char* state;
    bool interactable;
    bool fingerDown;
    glm::vec4 expected;  // image colour (0.8, 0.6, 1, 1) times the state's colour
  };
  // Pressed halves the colour, so 0.8 becomes 0.4 while alpha stays 1. Disabled takes a quarter,
  // so 0.8 becomes 0.2, and alpha drops to 0.5. The last row expects the same as plain disabled: a
  // finger on the control must not bring out the pressed colour.
  const Case cases[] = {
      {"normal", true, false, {0.8f, 0.6f, 1.0f, 1.0f}},
      {"pressed", true, true, {0.4f, 0.3f, 0.5f, 1.0f}},
      {"disabled", false, false, {0.2f, 0.15f, 0.25f, 0.5f}},
      {"disabled under a finger", false, true, {0.2f, 0.15f, 0.25f, 0.5f}},
  };
  for (const Case& c : cases) {
    ui_test::UiTestScene ui;
    Image& image = ui.AddImage("Play", {100, 100, 200, 100});
    image.color = {0.8f, 0.6f, 1.0f, 1.0f};
    auto& button = image.gameObject().AddComponent<Button>();
    button.pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
    button.disabledColor = {0.25f, 0.25f, 0.25f, 0.5f};
    button.interactable = c.interactable;
    // The touch has to begin before the frame that handles it, and (150, 150) lies inside the
    // image, which spans 100 to 300 across and 100 to 200 up.
    if (c.fingerDown) ui.input().BeginTouch(0, {150, 150});
    ui.Frame();

    const auto items = ui.e->ui().BuildDrawList();
    ASSERT_EQ(items.size(), 1u) << c.state;
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(items[0].color[k], c.expected[k], 1e-5f) << c.state << " channel " << k;
  }
}
