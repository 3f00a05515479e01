#include "engine/render/gl/GlUiPass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/render/gl/GlUiRig.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestScene.h"

using namespace engine;
using namespace gl_ui_test;

TEST(GlUiPassImage, ShapesCoverWhatTheyShould) {
  UI_RIG(rig);
  const Rect square{100, 60, 120, 120};
  auto filled = [&](FillMethod method, int origin, float amount) {
    UiDrawItem item = Panel(square);
    item.imageType = ImageType::Filled;
    item.fillMethod = static_cast<int>(method);
    item.fillOrigin = origin;
    item.fillAmount = amount;
    return item;
  };
  auto rounded = [&](float radius) {
    UiDrawItem item = Panel(square);
    item.cornerRadius = radius;
    return item;
  };
  // Points inside the square as fractions of it, and whether each is covered.
  struct Probe {
    glm::vec2 at;
    bool covered;
  };
  const struct {
    const char* name;
    UiDrawItem item;
    std::vector<Probe> probes;
  } cases[] = {
      {"plain", Panel(square), {{{0.01f, 0.01f}, true}, {{0.99f, 0.99f}, true}, {{0.5f, 0.5f}, true}}},
      {"rounded 30",
       rounded(30),
       {{{0.01f, 0.01f}, false},
        {{0.99f, 0.99f}, false},
        {{0.5f, 0.01f}, true},
        {{0.01f, 0.5f}, true},
        {{0.5f, 0.5f}, true},
        {{0.03f, 0.97f}, false}}},
      {"rounded 0", rounded(0), {{{0.01f, 0.01f}, true}, {{0.99f, 0.01f}, true}}},
      {"pill", rounded(1000), {{{0.5f, 0.5f}, true}, {{0.1f, 0.1f}, false}, {{0.5f, 0.02f}, true}}},
      {"horizontal half from the left",
       filled(FillMethod::Horizontal, 0, 0.5f),
       {{{0.1f, 0.5f}, true}, {{0.45f, 0.9f}, true}, {{0.55f, 0.5f}, false}, {{0.9f, 0.1f}, false}}},
      {"horizontal half from the right",
       filled(FillMethod::Horizontal, 1, 0.5f),
       {{{0.1f, 0.5f}, false}, {{0.9f, 0.5f}, true}}},
      {"vertical quarter from the top",
       filled(FillMethod::Vertical, 1, 0.25f),
       {{{0.5f, 0.9f}, true}, {{0.5f, 0.7f}, false}, {{0.5f, 0.1f}, false}}},
      {"radial quarter from the bottom, clockwise",
       filled(FillMethod::Radial360, 0, 0.25f),
       {{{0.25f, 0.25f}, true}, {{0.75f, 0.25f}, false}, {{0.25f, 0.75f}, false}, {{0.75f, 0.75f}, false}}},
      {"radial three quarters from the top, clockwise",
       filled(FillMethod::Radial360, 2, 0.75f),
       {{{0.75f, 0.75f}, true}, {{0.75f, 0.25f}, true}, {{0.25f, 0.25f}, true}, {{0.25f, 0.75f}, false}}},
      {"radial half about the bottom edge",
       filled(FillMethod::Radial180, 0, 0.5f),
       {{{0.25f, 0.25f}, true}, {{0.25f, 0.75f}, true}, {{0.75f, 0.25f}, false}}},
      {"radial90 from the bottom-left, a third",
       filled(FillMethod::Radial90, 0, 1.0f / 3.0f),
       {{{0.1f, 0.9f}, true}, {{0.9f, 0.9f}, false}, {{0.9f, 0.1f}, false}}},
      {"nothing filled", filled(FillMethod::Radial360, 0, 0.0f), {{{0.5f, 0.5f}, false}, {{0.25f, 0.25f}, false}}},
  };
  for (const auto& c : cases) {
    const Shot shot = rig.Draw({c.item});
    for (const Probe& p : c.probes) {
      const glm::vec2 at = square.min() + p.at * square.size();
      const float red = shot.At(static_cast<int>(at.x), static_cast<int>(at.y)).r;
      if (p.covered)
        EXPECT_GT(red, 0.95f) << c.name << " at " << p.at.x << "," << p.at.y;
      else
        EXPECT_LT(red, 0.05f) << c.name << " at " << p.at.x << "," << p.at.y;
    }
  }
}

TEST(GlUiPassImage, RoundedEdgeIsAntiAliasedOverAboutOnePixel) {
  UI_RIG(rig);
  UiDrawItem item = Panel({100, 60, 120, 120});
  item.cornerRadius = 40;
  const Shot shot = rig.Draw({item});
  // Along the corner's diagonal, from outside to inside: one or two partly covered pixels.
  int partial = 0;
  for (int k = 0; k < 30; ++k) {
    const float red = shot.At(100 + k, 60 + k).r;
    partial += red > 0.05f && red < 0.95f ? 1 : 0;
  }
  EXPECT_GE(partial, 1);
  EXPECT_LE(partial, 2);
}

TEST(GlUiPassImage, SpriteShowsItsTextureTheRightWayUp) {
  UI_RIG(rig);
  // 4x4 in four quadrants: red, green at the top; blue, white below (rows are stored top first).
  auto texture = std::make_shared<Texture>();
  texture->width = 4;
  texture->height = 4;
  const std::uint8_t quadrants[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const std::uint8_t* c = quadrants[(y / 2) * 2 + x / 2];
      texture->rgba.insert(texture->rgba.end(), {c[0], c[1], c[2], 255});
    }
  auto whole = std::make_shared<Sprite>();
  whole->texture = texture;
  auto topRight = std::make_shared<Sprite>(*whole);
  topRight->rect = {0.5f, 0.5f, 0.5f, 0.5f};  // measured from the bottom-left, like the screen

  UiDrawItem item = Panel({100, 60, 100, 100});
  item.sprite = whole;
  Shot shot = rig.Draw({item});
  auto near = [](glm::vec4 a, glm::vec3 b) {
    return glm::all(glm::lessThan(glm::abs(glm::vec3(a) - b), glm::vec3(0.05f)));
  };
  EXPECT_TRUE(near(shot.At(110, 150), {1, 0, 0})) << "top left";
  EXPECT_TRUE(near(shot.At(190, 150), {0, 1, 0})) << "top right";
  EXPECT_TRUE(near(shot.At(110, 70), {0, 0, 1})) << "bottom left";
  EXPECT_TRUE(near(shot.At(190, 70), {1, 1, 1})) << "bottom right";

  item.sprite = topRight;
  item.color = {1.0f, 1.0f, 1.0f, 1.0f};
  shot = rig.Draw({item});
  EXPECT_TRUE(near(shot.At(130, 90), {0, 1, 0}));
  EXPECT_TRUE(near(shot.At(170, 130), {0, 1, 0}));

  // The colour tints the texels.
  item.sprite = whole;
  item.color = {0.5f, 1.0f, 1.0f, 1.0f};
  shot = rig.Draw({item});
  EXPECT_TRUE(near(shot.At(190, 70), {0.5f, 1, 1}));
}

TEST(GlUiPassImage, PreserveAspectKeepsTheSpritesShapeInsideTheRectangle) {
  UI_RIG(rig);
  auto texture = std::make_shared<Texture>();
  texture->width = 2;
  texture->height = 1;
  texture->rgba.assign(8, 255);
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = texture;
  UiDrawItem item = Panel({60, 20, 200, 200});
  item.sprite = sprite;
  item.preserveAspect = true;
  const Rect drawn = rig.Draw({item}).LitBounds();
  EXPECT_NEAR(drawn.width, 200.0f, 1.0f);
  EXPECT_NEAR(drawn.height, 100.0f, 1.0f);
  EXPECT_NEAR(drawn.center().y, 120.0f, 1.0f) << "centred by the pivot";
}

TEST(GlUiPassImage, NewTextureAtAFreedOnesAddressIsUploadedAfresh) {
  UI_RIG(rig);
  // Both textures live in the same storage, so the second one has the first one's address.
  alignas(Texture) unsigned char storage[sizeof(Texture)];
  auto make = [&](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto* t = new (storage) Texture;
    t->width = 1;
    t->height = 1;
    t->rgba = {r, g, b, 255};
    return std::shared_ptr<Texture>(t, [](Texture* dead) { dead->~Texture(); });
  };
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = make(255, 0, 0);
  UiDrawItem item = Panel({100, 60, 100, 100});
  item.sprite = sprite;
  EXPECT_GT(rig.Draw({item}).At(150, 110).r, 0.95f);
  sprite->texture.reset();
  item.sprite.reset();
  rig.Draw({});  // the pass lets go of the freed texture's GL copy
  sprite->texture = make(0, 0, 255);
  item.sprite = sprite;
  glm::vec4 c = rig.Draw({item}).At(150, 110);
  EXPECT_LT(c.r, 0.05f);
  EXPECT_GT(c.b, 0.95f);
  // Without a frame in between, too.
  sprite->texture.reset();
  sprite->texture = make(0, 255, 0);
  c = rig.Draw({item}).At(150, 110);
  EXPECT_GT(c.g, 0.95f);
  EXPECT_LT(c.b, 0.05f);
  // Pixels replaced in a living texture are uploaded again.
  sprite->texture->rgba = std::vector<std::uint8_t>{255, 255, 0, 255};
  c = rig.Draw({item}).At(150, 110);
  EXPECT_GT(c.r, 0.95f);
  item.sprite.reset();
  sprite.reset();
}

TEST(GlUiPassImage, RotationTurnsAWideBarTallAboutItsPivot) {
  UI_RIG(rig);
  UiDrawItem bar = Panel({100, 110, 120, 20});  // pivot at its centre (160, 120)
  bar.rotation = 90.0f;
  const Rect drawn = rig.Draw({bar}).LitBounds();
  EXPECT_NEAR(drawn.width, 20.0f, 1.5f);
  EXPECT_NEAR(drawn.height, 120.0f, 1.5f);
  EXPECT_NEAR(drawn.center().x, 160.0f, 1.0f);
  EXPECT_NEAR(drawn.center().y, 120.0f, 1.0f);
  // About its left end instead: it now stands up from there.
  bar.pivot = {100, 120};
  const Rect aboutEnd = rig.Draw({bar}).LitBounds();
  EXPECT_NEAR(aboutEnd.center().x, 100.0f, 1.0f);
  EXPECT_NEAR(aboutEnd.y, 120.0f, 1.5f);
}

TEST(GlUiPassImage, LaterItemsBlendOverEarlierOnes) {
  UI_RIG(rig);
  const Shot shot = rig.Draw({Panel({100, 60, 100, 100}, {1, 0, 0, 1}), Panel({150, 60, 100, 100}, {0, 0, 1, 0.5f})});
  const glm::vec4 overlap = shot.At(175, 110);
  EXPECT_NEAR(overlap.r, 0.5f, 0.03f);
  EXPECT_NEAR(overlap.b, 0.5f, 0.03f);
  const glm::vec4 overBlack = shot.At(225, 110);
  EXPECT_NEAR(overBlack.b, 0.5f, 0.03f);
  EXPECT_NEAR(shot.At(125, 110).r, 1.0f, 0.01f);
}

TEST(GlUiPassWorld, CanvasGroupAlphaHalvesWhatItHolds) {
  GL_TEST_CONTEXT(context, kWidth, kHeight);
  UiRig rig;
  ASSERT_TRUE(rig.open) << rig.backend.error();
  ui_test::UiTestScene ui;
  ui.e->device().screenWidth = kWidth;
  ui.e->device().screenHeight = kHeight;
  GameObject& panel = ui.AddRect("Panel", {0, 0, 1280, 720});
  panel.AddComponent<CanvasGroup>().alpha = 0.5f;
  ui.AddImage("White", {320, 180, 640, 360}, &panel);  // the middle of the reference screen
  const Shot shot = rig.Draw(ui.e->ui().BuildDrawList());
  EXPECT_NEAR(shot.At(160, 120).r, 0.5f, 0.03f);
  EXPECT_NEAR(shot.At(10, 10).r, 0.0f, 0.01f);
}

TEST(GlUiPassWorld, TouchesHitExactlyThePixelsDrawn) {
  const glm::ivec2 screens[] = {{320, 180}, {480, 270}, {427, 240}};  // 1280x720 scaled by 1/4, 3/8, odd
  for (glm::ivec2 screen : screens) {
    GL_TEST_CONTEXT(context, screen.x, screen.y);
    UiRig rig;
    ASSERT_TRUE(rig.open) << rig.backend.error();
    ui_test::UiTestScene ui;
    ui.e->device().screenWidth = screen.x;
    ui.e->device().screenHeight = screen.y;
    Image& button = ui.AddImage("Play", {1000, 40, 240, 120});  // bottom right, a thumb's reach
    const Shot shot = rig.Draw(ui.e->ui().BuildDrawList(), screen.x, screen.y);
    // Every pixel around the button's edges: lit exactly where a touch hits it.
    const glm::vec2 perUnit = glm::vec2(screen) / glm::vec2(1280, 720);
    const glm::ivec2 lo = glm::ivec2(glm::vec2(1000, 40) * perUnit) - 4;
    const glm::ivec2 hi = glm::min(glm::ivec2(glm::vec2(1240, 160) * perUnit) + 4, screen);
    int mismatches = 0;
    for (int y = lo.y; y < hi.y; ++y)
      for (int x = lo.x; x < hi.x; ++x) {
        const bool drawn = shot.At(x, y).r > 0.5f;
        const bool hit = ui.e->ui().Raycast({x + 0.5f, y + 0.5f}) == &button.gameObject();
        mismatches += drawn != hit ? 1 : 0;
      }
    EXPECT_EQ(mismatches, 0) << screen.x << "x" << screen.y;
    EXPECT_GT(shot.Lit({0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)}, true, 0.5f), 100);
  }
}

TEST(GlUiPassStats, FiftyItemScreenOfPanelsLabelsAndOneSpriteSheetIsOneDraw) {
  UI_RIG(rig);
  auto sheet = std::make_shared<Texture>();
  sheet->width = 4;
  sheet->height = 4;
  sheet->rgba.assign(64, 200);
  auto icon = std::make_shared<Sprite>();
  icon->texture = sheet;
  auto other = std::make_shared<Sprite>();
  other->texture = std::make_shared<Texture>(*sheet);
  std::vector<UiDrawItem> screen;
  for (int i = 0; i < 10; ++i) {
    const Rect cell{static_cast<float>(i % 5) * 64, static_cast<float>(i / 5) * 120, 60, 110};
    UiDrawItem back = Panel(cell, {0.1f, 0.15f, 0.2f, 0.9f});
    back.cornerRadius = 12;
    UiDrawItem badge = Panel({cell.x + 4, cell.y + 70, 36, 36});
    badge.sprite = icon;
    UiDrawItem gauge = Panel({cell.x + 4, cell.y + 4, 52, 8}, {1, 0.7f, 0, 1});
    gauge.imageType = ImageType::Filled;
    gauge.fillMethod = static_cast<int>(FillMethod::Horizontal);
    gauge.fillAmount = 0.1f * static_cast<float>(i + 1);
    UiDrawItem title = Label({cell.x, cell.y + 40, 60, 28}, "Line " + std::to_string(i), 14, TextAnchor::MiddleCenter);
    title.bold = true;
    UiDrawItem price = Label({cell.x, cell.y + 16, 60, 22}, std::to_string(i * 50) + " coins", 11);
    price.bestFitMinSize = 6;
    screen.insert(screen.end(), {back, badge, gauge, title, price});
  }
  ASSERT_EQ(screen.size(), 50u);

  RenderFrame frame;
  frame.screenWidth = kWidth;
  frame.screenHeight = kHeight;
  rig.backend.Draw(frame);
  const int sceneDraws = rig.backend.stats().drawCalls;
  frame.ui = screen;
  rig.backend.Draw(frame);
  EXPECT_EQ(rig.backend.stats().uiItems, 50);
  EXPECT_EQ(rig.backend.stats().drawCalls - sceneDraws, 1);

  // A second texture between them breaks the batch once per change.
  for (size_t i = 1; i < frame.ui.size(); i += 10) frame.ui[i].sprite = other;
  rig.backend.Draw(frame);
  EXPECT_EQ(rig.backend.stats().drawCalls - sceneDraws, 10);
}
