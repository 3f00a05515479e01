// A frame of the fixture scene TestRenderCheck drawn offscreen through the screenshot's own path
// (the game's window on SDL's offscreen driver, FrameCapture::CaptureFrame): the picture is not
// blank, the block shows in its material's colour and the UI text's pixels sit inside its rect.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "app/FrameCapture.h"
#include "app/OffscreenTestWindow.h"
#include "engine/assets/Assets.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/meshkit/Primitives.h"
#include "engine/scene/SceneManager.h"

namespace {

using app::FrameImage;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
// The fixture's colours, as written in content/scenes/TestRenderCheck.json.
constexpr float kBlockColour[3] = {0.9f, 0.15f, 0.6f};
constexpr int kTextColour[3] = {255, 217, 26};
constexpr const char* kLabel = "BUS 42";

// Loads the fixture with its block mesh: a white box, so the material alone gives its colour.
void LoadFixture(testing_support::TestEngine& e) {
  auto block = std::make_shared<engine::Mesh>(engine::meshkit::Box({1.0f, 1.0f, 1.0f}));
  block->name = "TestRenderCheck/Block";
  e->assets().Add(block);
  ASSERT_TRUE(e->scenes().LoadNow("TestRenderCheck"));
}

double LuminanceDeviation(const FrameImage& image) {
  double sum = 0.0;
  double squares = 0.0;
  const int count = image.width * image.height;
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* p = image.rgba.data() + static_cast<size_t>(i) * 4;
    const double y = 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
    sum += y;
    squares += y * y;
  }
  const double mean = sum / count;
  return std::sqrt(std::max(0.0, squares / count - mean * mean));
}

// Pixels whose hue matches the block's: shading changes brightness, not the share of each channel.
int BlockPixels(const FrameImage& image) {
  const float total = kBlockColour[0] + kBlockColour[1] + kBlockColour[2];
  int count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.At(x, y);
      const float sum = static_cast<float>(p[0] + p[1] + p[2]);
      if (sum < 60.0f) continue;  // too dark to say
      bool close = true;
      for (int c = 0; c < 3; ++c) close = close && std::fabs(p[c] / sum - kBlockColour[c] / total) < 0.05f;
      count += close ? 1 : 0;
    }
  return count;
}

bool IsTextColour(const std::uint8_t* p) {
  return std::abs(p[0] - kTextColour[0]) < 40 && std::abs(p[1] - kTextColour[1]) < 40 &&
         std::abs(p[2] - kTextColour[2]) < 50;
}

// The label's rect as the UI lays it out, in image rows (top first) and columns.
struct PixelRect {
  int left, top, right, bottom;
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

bool LabelRect(testing_support::TestEngine& e, PixelRect& out) {
  const engine::RenderFrame frame = engine::RenderSystem(*e).Collect();
  for (const engine::UiDrawItem& item : frame.ui) {
    if (item.kind != engine::UiDrawItem::Kind::Text || item.text != kLabel) continue;
    const engine::Rect& r = item.screenRect;  // bottom-left origin
    out = {static_cast<int>(r.x), static_cast<int>(frame.screenHeight - r.max().y), static_cast<int>(r.max().x),
           static_cast<int>(frame.screenHeight - r.y)};
    return true;
  }
  return false;
}

}  // namespace

TEST(OffscreenRender, TheFixtureFrameShowsTheBlockInItsColourAndTheLabelsText) {
  OFFSCREEN_TEST_WINDOW(gl, kWidth, kHeight);
  LoadFixture(gl.e);
  FrameImage image;
  std::string error;
  ASSERT_TRUE(app::FrameCapture::CaptureFrame(*gl.window, 0.25, image, error)) << error;
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);

  EXPECT_GT(LuminanceDeviation(image), 10.0) << "a blank or uniform picture";
  EXPECT_GT(BlockPixels(image), kWidth * kHeight * 3 / 100) << "the block's colour is missing";

  PixelRect label{};
  ASSERT_TRUE(LabelRect(gl.e, label)) << "the fixture lost its label";
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (IsTextColour(image.At(x, y))) ++(label.Contains(x, y) ? inside : outside);
  EXPECT_GT(inside, 150) << "no text pixels inside the label's rect";
  EXPECT_LT(outside, inside / 10) << "text-coloured pixels outside the label (drawn in the wrong place?)";
}

TEST(OffscreenRender, ALowerRenderScaleStillGivesAFullSizeFrameWithTheBlock) {
  OFFSCREEN_TEST_WINDOW(gl, kWidth, kHeight, 0.5f);
  LoadFixture(gl.e);
  FrameImage image;
  std::string error;
  ASSERT_TRUE(app::FrameCapture::CaptureFrame(*gl.window, 0.0, image, error)) << error;
  EXPECT_EQ(image.width, kWidth);
  EXPECT_EQ(image.height, kHeight);
  EXPECT_GT(BlockPixels(image), kWidth * kHeight * 3 / 100);
}

TEST(OffscreenRender, TheFrameAtATimeIsTheOneThatReachesItAtTheFixedStep) {
  OFFSCREEN_TEST_WINDOW(gl, 160, 90);
  LoadFixture(gl.e);
  const std::int64_t before = gl.e->time().frameCount();
  FrameImage image;
  std::string error;
  ASSERT_TRUE(app::FrameCapture::CaptureFrame(*gl.window, 1.0, image, error)) << error;
  EXPECT_EQ(gl.e->time().frameCount() - before, 60) << "1 s of 1/60 s frames, whatever the wall clock did";
  ASSERT_TRUE(app::FrameCapture::CaptureFrame(*gl.window, 0.0, image, error)) << error;
  EXPECT_EQ(gl.e->time().frameCount() - before, 61) << "at 0 the very next frame is kept";
}
