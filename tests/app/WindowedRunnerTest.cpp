// The game's window on SDL's offscreen driver: the shell's own keys and focus handling arrive as
// SDL events, as they would from a desktop.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "app/FrameCapture.h"
#include "app/OffscreenTestWindow.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/UiPalette.h"
#include "support/TestEngine.h"

namespace {

// Queues a whole key press, the down event followed by the up event. SDL_PushEvent copies the
// event, so one local serves for both. Nothing is delivered until the next StepFrame, which then
// finds press and release together; the key is never seen as held across frames.
void PushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  event.key.state = SDL_PRESSED;
  SDL_PushEvent(&event);
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  SDL_PushEvent(&event);
}

// Only the kind of window event is filled in; the window ID stays zero from the initialiser. Like
// a key, the event waits in SDL's queue for the next StepFrame.
void PushWindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  SDL_PushEvent(&event);
}

// Near-white pixels (the overlay's text) in the top-left quarter of the frame.
int LightPixelsTopLeft(const app::FrameImage& image) {
  // The region scanned is the left third of the top quarter: in a 640 by 360 frame, x from 0 to
  // 212 and y from 0 to 89.
  int count = 0;
  for (int y = 0; y < image.height / 4; ++y)
    for (int x = 0; x < image.width / 3; ++x) {
      const std::uint8_t* p = image.At(x, y);
      // All three channels must pass 200, so a bright but coloured pixel such as 120, 180, 255 is
      // not counted.
      count += p[0] > 200 && p[1] > 200 && p[2] > 200 ? 1 : 0;
    }
  return count;
}

// A menu or level that answers the back key, as the game's menus and levels do.
class BackAnswerer : public engine::Component {
 public:
  // Counts the presses taken, so a test can tell one answered press from a repeated one.
  int presses = 0;
  void Update() override {
    engine::Input& input = engine().input();
    if (!input.GetButtonDown(engine::GameInput::MenuBack)) return;
    // Claiming marks the press as answered. An unclaimed press closes the window, as the second
    // half of the Escape test shows.
    input.ClaimBack();
    ++presses;
  }
};

}  // namespace

TEST(WindowedRunner, OpensWithTheRendererSizedToTheWindowAndTheRenderScaleGiven) {
  OFFSCREEN_TEST_WINDOW(gl, 400, 240, 0.5f);
  // A fatal check, because the lines below dereference the renderer.
  ASSERT_NE(gl.window->renderer(), nullptr);
  EXPECT_TRUE(gl.window->renderer()->isOpen());
  EXPECT_FLOAT_EQ(gl.window->renderer()->renderScale(), 0.5f);
  EXPECT_EQ(gl.e->device().screenWidth, 400);
  EXPECT_EQ(gl.e->device().screenHeight, 240);
  app::FrameImage image;
  ASSERT_TRUE(gl.window->StepFrame(1.0f / 60.0f, &image));
  // The captured picture keeps the window's 400 by 240 although the render scale is 0.5.
  EXPECT_EQ(image.width, 400);
  EXPECT_EQ(image.height, 240);
}

TEST(WindowedRunner, F3ShowsTheDebugOverlayInTheTopLeftAndHidesItAgain) {
  OFFSCREEN_TEST_WINDOW(gl, 640, 360);
  app::FrameImage before;
  ASSERT_TRUE(gl.window->StepFrame(1.0f / 60.0f, &before));  // an empty world: the default sky
  PushKey(SDLK_F3);
  app::FrameImage shown;
  ASSERT_TRUE(gl.window->StepFrame(1.0f / 60.0f, &shown));
  EXPECT_TRUE(gl.window->overlay().visible());
  // Compares against the frame taken before the key, so light pixels of the sky itself do not pass
  // for text; the margin of 50 keeps a few stray pixels from passing.
  EXPECT_GT(LightPixelsTopLeft(shown), LightPixelsTopLeft(before) + 50) << "no overlay text drawn";
  PushKey(SDLK_F3);
  ASSERT_TRUE(gl.window->StepFrame(1.0f / 60.0f));
  EXPECT_FALSE(gl.window->overlay().visible());
}

TEST(WindowedRunner, LosingFocusSilencesTheGameAndCallsTheHookUntilFocusReturns) {
  OFFSCREEN_TEST_WINDOW(gl, 160, 90, 1.0f, /*pauseOnFocusLoss=*/true);
  int hooked = 0;
  // The hook counts its calls, which lets the test check that losing focus fires it once and that
  // gaining focus does not fire it again.
  gl.window->inputFeed().onFocusLost = [&] { ++hooked; };
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  ASSERT_TRUE(gl.window->StepFrame(1.0f / 60.0f));
  EXPECT_TRUE(gl.e->audio().paused());
  EXPECT_EQ(hooked, 1);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  ASSERT_TRUE(gl.window->StepFrame(1.0f / 60.0f));
  EXPECT_FALSE(gl.e->audio().paused());
  EXPECT_EQ(hooked, 1);
}

// The counterpart of the test above: the same event with pauseOnFocusLoss off leaves the audio
// running.
TEST(WindowedRunner, ACapturingWindowKeepsPlayingWhenItLosesFocus) {
  OFFSCREEN_TEST_WINDOW(gl, 160, 90, 1.0f, /*pauseOnFocusLoss=*/false);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  ASSERT_TRUE(gl.window->StepFrame(1.0f / 60.0f));
  EXPECT_FALSE(gl.e->audio().paused());
}

TEST(WindowedRunner, TheCloseButtonEndsTheRun) {
  OFFSCREEN_TEST_WINDOW(gl, 160, 90);
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  // The close event is handled within the step that reads it: that very step returns false.
  EXPECT_FALSE(gl.window->StepFrame(1.0f / 60.0f));
  EXPECT_TRUE(gl.window->closed());
}

// Each half has its own scope, so the first window and its answering component are gone before the
// second opens with an empty scene.
TEST(WindowedRunner, EscapeClosesTheWindowOnlyWhenNothingInTheSceneAnswersTheBackKey) {
  {
    OFFSCREEN_TEST_WINDOW(gl, 160, 90);
    auto& answerer = gl.e->world().CreateObject("Menu").AddComponent<BackAnswerer>();
    PushKey(SDLK_ESCAPE);
    EXPECT_TRUE(gl.window->StepFrame(1.0f / 60.0f));
    // A second step shows that the one press is neither counted again nor closes the window a
    // frame late.
    EXPECT_TRUE(gl.window->StepFrame(1.0f / 60.0f));
    EXPECT_FALSE(gl.window->closed());
    EXPECT_EQ(answerer.presses, 1);
  }
  {
    OFFSCREEN_TEST_WINDOW(gl, 160, 90);
    PushKey(SDLK_ESCAPE);
    gl.window->StepFrame(1.0f / 60.0f);
    EXPECT_TRUE(gl.window->closed()) << "an unanswered back press quits, as before";
  }
}

TEST(WindowedRunner, AScriptRunUnderRecordWritesOnePictureForEachStepOfGameTime) {
  OFFSCREEN_TEST_WINDOW(gl, 160, 90);
  testing_support::TempFolder folder;
  gl.window->ShowScriptFrames();
  app::FrameCapture::RecordScriptFrames(*gl.window, folder.path(), 10);
  // Ten pictures a second at 60 frames a second means one every sixth frame.
  gl.e->RunFrames(27, 1.0f / 60.0f);  // 0.45 s: pictures at 0, 0.1, 0.2, 0.3 and 0.4 s
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(std::filesystem::exists(app::FrameCapture::RecordedFrameName(folder.path(), i))) << i;
  // Picture 5 would fall due at 0.5 s, after the run has ended.
  EXPECT_FALSE(std::filesystem::exists(app::FrameCapture::RecordedFrameName(folder.path(), 5)));
}
