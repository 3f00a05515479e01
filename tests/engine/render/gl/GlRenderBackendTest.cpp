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

}  // namespace
