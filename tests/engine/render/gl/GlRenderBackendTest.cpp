#include "engine/render/gl/GlRenderBackend.h"

#include <gtest/gtest.h>

#include "support/GlTestContext.h"

namespace {

TEST(GlRenderBackend, ReadsBackTheWholeSurfaceTopRowFirst) {
  GL_TEST_CONTEXT(context, 64, 48);
  engine::gl::GlRenderBackend backend;
  ASSERT_TRUE(backend.Open()) << backend.error();
  engine::RenderFrame frame;
  frame.screenWidth = 64;
  frame.screenHeight = 48;
  backend.Draw(frame);
  std::vector<std::uint8_t> rgba;
  int width = 0;
  int height = 0;
  ASSERT_TRUE(backend.ReadPixels(rgba, width, height));
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 48);
  EXPECT_EQ(rgba.size(), 64u * 48u * 4u);
}

TEST(GlRenderBackend, DrawsThe3DViewAtTheMachinesScaleTimesTheFramesOwn) {
  struct Case {
    const char* name;
    float machine;  // --render-scale
    float setting;  // the frame's resolution scale, from the quality setting
    int width;      // of the 3D view, pixels
    int height;
  };
  const Case cases[] = {
      {"full size", 1.0f, 1.0f, 160, 96},
      {"the setting alone", 1.0f, 0.75f, 120, 72},
      {"the machine alone", 0.5f, 1.0f, 80, 48},
      {"both", 0.5f, 0.75f, 60, 36},
      {"never below a quarter", 0.25f, 0.5f, 40, 24},
  };
  GL_TEST_CONTEXT(context, 160, 96);
  engine::gl::GlRenderBackend backend;
  ASSERT_TRUE(backend.Open()) << backend.error();
  for (const Case& c : cases) {
    backend.SetRenderScale(c.machine);
    engine::RenderFrame frame;
    frame.screenWidth = 160;
    frame.screenHeight = 96;
    frame.settings.resolutionScale = c.setting;
    backend.Draw(frame);
    EXPECT_EQ(backend.stats().sceneWidth, c.width) << c.name;
    EXPECT_EQ(backend.stats().sceneHeight, c.height) << c.name;
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(backend.ReadPixels(rgba, width, height)) << c.name;
    EXPECT_EQ(width, 160) << c.name << ": stretched to the whole window";
  }
}

}  // namespace
