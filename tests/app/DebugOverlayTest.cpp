// The F3 overlay's figures and where its panel and lines land in the frame's UI.

#include "app/DebugOverlay.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/RenderFrame.h"

namespace {

using engine::UiDrawItem;

engine::RenderFrame Frame(int width, int height) {
  engine::RenderFrame frame;
  frame.screenWidth = width;
  frame.screenHeight = height;
  // This item takes index 0, so whatever the overlay appends starts at index 1.
  frame.ui.push_back(UiDrawItem{});  // the game's own UI comes first
  return frame;
}

engine::gl::GlFrameStats Stats(int drawCalls, int triangles) {
  engine::gl::GlFrameStats stats;
  stats.drawCalls = drawCalls;
  stats.triangles = triangles;
  return stats;
}

}  // namespace

TEST(WindowedDebugOverlay, IsHiddenUntilToggledAndAddsNothingThen) {
  app::DebugOverlay overlay;
  // Sampling while hidden is allowed and must draw nothing: the frame keeps its single item.
  overlay.Sample(0.016f, Stats(3, 30), 0.1f);
  engine::RenderFrame frame = Frame(1280, 720);
  overlay.Append(frame);
  EXPECT_EQ(frame.ui.size(), 1u);
  overlay.Toggle();
  overlay.Append(frame);
  EXPECT_GT(frame.ui.size(), 1u);
  overlay.Toggle();
  EXPECT_FALSE(overlay.visible());
}

TEST(WindowedDebugOverlay, LinesShowFrameTimeFpsDrawCallsTrianglesAndPhysics) {
  app::DebugOverlay overlay;
  // The frame time goes in as seconds and the physics time as milliseconds: 0.020 s shows as 20.0
  // ms and 1 / 0.020 = 50 fps, while 0.35 is printed unchanged. Lines gives its text even though
  // the overlay was never made visible.
  overlay.Sample(0.020f, Stats(42, 1234567), 0.35f);
  const auto lines = overlay.Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Frame 20.0 ms (50 fps)");
  EXPECT_EQ(lines[1], "Draw calls 42");
  EXPECT_EQ(lines[2], "Triangles 1,234,567");
  EXPECT_EQ(lines[3], "Physics step 0.35 ms");
}

TEST(WindowedDebugOverlay, FrameTimeIsSmoothedSoOneSpikeMovesItByASmallShare) {
  app::DebugOverlay overlay;
  overlay.Sample(0.010f, Stats(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(overlay.smoothedFrameMs(), 10.0f) << "the first frame is taken as it is";
  overlay.Sample(0.110f, Stats(0, 0), 0.0f);
  // The spike is 110 ms against a smoothed 10 ms, a gap of 100, and the average may move by only
  // the kSmoothing share of that gap.
  EXPECT_NEAR(overlay.smoothedFrameMs(), 10.0f + app::DebugOverlay::kSmoothing * 100.0f, 1e-3f);
  // Each sample closes the same share of the remaining gap, so 200 equal frames bring the average
  // within 0.01 ms of 25.
  for (int i = 0; i < 200; ++i) overlay.Sample(0.025f, Stats(0, 0), 0.0f);
  EXPECT_NEAR(overlay.smoothedFrameMs(), 25.0f, 0.01f) << "a steady rate is reached";
}

TEST(WindowedDebugOverlay, DrawsARoundedPanelInTheTopLeftWithEveryLineInsideIt) {
  // The two heights test the text scale at the end of the loop: 720 gives 16 and 1080 gives 16 *
  // 1.5 = 24.
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    app::DebugOverlay overlay;
    overlay.SetVisible(true);
    overlay.Sample(0.016f, Stats(7, 70), 0.2f);
    engine::RenderFrame frame = Frame(width, height);
    overlay.Append(frame);
    // One game item, one panel and the text lines. It is an ASSERT because the fixed indices below
    // depend on it.
    ASSERT_EQ(frame.ui.size(), 1u + 1u + overlay.Lines().size()) << height;
    const UiDrawItem& panel = frame.ui[1];
    EXPECT_EQ(panel.kind, UiDrawItem::Kind::Image);
    EXPECT_GT(panel.cornerRadius, 0.0f);
    // The three channels together stay below 0.6, an average under 0.2.
    EXPECT_LT(panel.color.r + panel.color.g + panel.color.b, 0.6f) << "dark behind light text";
    // Screen pixels have a bottom-left origin: top-left means small x and a top edge near the height.
    EXPECT_LT(panel.screenRect.x, width * 0.05f);
    // At 720 high the top edge must lie above 684 and, by the next check, no higher than 720.
    EXPECT_GT(panel.screenRect.max().y, height * 0.95f);
    EXPECT_LE(panel.screenRect.max().y, static_cast<float>(height));
    for (size_t i = 2; i < frame.ui.size(); ++i) {
      const UiDrawItem& line = frame.ui[i];
      EXPECT_EQ(line.kind, UiDrawItem::Kind::Text);
      // Text starts at index 2, after the game's item and the panel, hence the offset.
      EXPECT_EQ(line.text, overlay.Lines()[i - 2]);
      EXPECT_GE(line.screenRect.x, panel.screenRect.x);
      EXPECT_GE(line.screenRect.y, panel.screenRect.y);
      EXPECT_LE(line.screenRect.max().x, panel.screenRect.max().x);
      EXPECT_LE(line.screenRect.max().y, panel.screenRect.max().y);
      if (i > 2) {
        EXPECT_LT(line.screenRect.y, frame.ui[i - 1].screenRect.y) << "lines run downwards";
      }
    }
    // A bigger window gets bigger text.
    EXPECT_NEAR(frame.ui[2].fontSize, 16.0f * std::max(1.0f, height / 720.0f), 0.01f);
  }
}
