#pragma once
// A test engine with the game's own window opened on SDL's offscreen driver (hidden, silent), the
// way a --headless --screenshot run draws. Tests skip when the machine has no GL ES 3 at all.

#include <memory>
#include <string>

#include "app/WindowedRunner.h"
#include "engine/platform/Device.h"
#include "support/TestEngine.h"

namespace app_test {

struct OffscreenTestWindow {
  testing_support::TestEngine e;
  std::unique_ptr<app::WindowedRunner> window;
  std::string error;  // why it did not open

  OffscreenTestWindow(int width, int height, float renderScale = 1.0f, bool pauseOnFocusLoss = false) {
    e->device().screenWidth = width;
    e->device().screenHeight = height;
    app::WindowSettings settings;
    settings.offscreen = true;
    settings.sound = false;
    settings.renderScale = renderScale;
    settings.pauseOnFocusLoss = pauseOnFocusLoss;
    window = std::make_unique<app::WindowedRunner>(*e, settings);
    if (!window->Open(error)) window.reset();
  }
  bool ok() const { return window != nullptr; }
  // No GL on this machine (a reason to skip) rather than a renderer that fails (a fault).
  bool noGl() const { return !ok() && error.find("the renderer cannot start") == std::string::npos; }
};

}  // namespace app_test

// Opens `name` or skips the test when there is no GL, and fails it when the renderer breaks.
#define OFFSCREEN_TEST_WINDOW(name, ...)                                           \
  ::app_test::OffscreenTestWindow name(__VA_ARGS__);                               \
  if (name.noGl()) GTEST_SKIP() << "no GL ES 3 context offscreen: " << name.error; \
  ASSERT_TRUE(name.ok()) << name.error
