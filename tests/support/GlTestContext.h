#pragma once
// An offscreen GL ES 3.0 context for tests that draw: a hidden SDL window on the offscreen video
// driver (EGL pbuffer), so no display is needed. Tests skip when the machine has no GL at all.

#include <string>

struct SDL_Window;

namespace testing_support {

class GlTestContext {
 public:
  GlTestContext(int width, int height);
  GlTestContext(const GlTestContext&) = delete;
  GlTestContext& operator=(const GlTestContext&) = delete;
  ~GlTestContext();

  bool ok() const { return context_ != nullptr; }
  // Why there is no context, for GTEST_SKIP.
  const std::string& error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::string error_;
  int width_;
  int height_;
  bool videoStarted_ = false;
};

}  // namespace testing_support

// Makes `name` (a GlTestContext) or skips the test with the reason.
#define GL_TEST_CONTEXT(name, width, height)            \
  ::testing_support::GlTestContext name(width, height); \
  if (!name.ok()) GTEST_SKIP() << "no GL ES 3 context: " << name.error()
