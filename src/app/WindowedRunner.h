#pragma once
// The windowed shell: an SDL window titled "Bus Game" with an OpenGL ES 3.0 context, the GL
// renderer drawing the engine's frames into it, the SDL2_mixer audio backend, and the window's
// events fed to the engine's input. Frames run with real deltas, paced by vsync or, without it,
// to Time::targetFrameRate; captures (screenshots, recordings) step fixed deltas through the same
// drawing path and read the frame back before it is shown.
//
// Keys of the shell itself: F11 or Alt+Enter toggles desktop fullscreen, F3 the debug overlay,
// Escape or the close button ends the run. Losing focus pauses every sound until it comes back.

#include <functional>
#include <memory>
#include <string>

#include "app/DebugOverlay.h"
#include "app/FrameImage.h"
#include "app/FramePacer.h"
#include "app/RunLimits.h"
#include "app/SdlInputFeed.h"

struct SDL_Window;

namespace engine {
class Engine;
class RenderSystem;
namespace gl {
class GlRenderBackend;
}
}  // namespace engine

namespace app {

struct WindowSettings {
  float renderScale = 1.0f;  // 0.25..1 of the window's size for the 3D view
  // Draw on SDL's offscreen driver in a hidden window (no display needed), whatever
  // SDL_VIDEODRIVER says: screenshots of --headless runs and the tests.
  bool offscreen = false;
  bool sound = true;             // open the mixer (it falls back to the silent driver by itself)
  bool pauseOnFocusLoss = true;  // off for captures, whose pictures must not depend on the desktop
  bool vsync = true;             // off for captures and benchmarks: frames as fast as they draw
};

class WindowedRunner {
 public:
  explicit WindowedRunner(engine::Engine& engine, WindowSettings settings = {});
  WindowedRunner(const WindowedRunner&) = delete;
  WindowedRunner& operator=(const WindowedRunner&) = delete;
  ~WindowedRunner();

  // Opens the window, its GL context and the renderer (and the mixer when asked); false with the
  // reason (no display, no video driver, no GL ES 3.0, a shader that does not build) otherwise.
  bool Open(std::string& error);
  // Runs frames in real time until the window closes, the game quits or the limits are reached;
  // returns why it stopped.
  std::string Run(RunLimits limits);
  // One frame of `seconds` (a fixed capture step): events, the engine's frame, drawing. When
  // `capture` is given the drawn frame is read back into it. False once the window was closed.
  bool StepFrame(float seconds, FrameImage* capture = nullptr);
  // For a script, which runs its own fixed-step frames: every frame is drawn and paced, and
  // closing the window asks the game to quit.
  void ShowScriptFrames();
  // While showing a script's frames: asked before each frame is drawn whether to read it back;
  // a frame read back goes to onScriptFrameRead (a recording of an autoplay).
  std::function<bool()> readScriptFrame;
  std::function<void(const FrameImage&)> onScriptFrameRead;

  // Mouse, fingers, keys and pads reach the engine's input through this; the game hooks its
  // pause on focus loss to inputFeed().onFocusLost.
  SdlInputFeed& inputFeed() { return inputFeed_; }
  engine::Engine& engine() { return engine_; }
  DebugOverlay& overlay() { return overlay_; }
  // The renderer; null before Open.
  engine::gl::GlRenderBackend* renderer() { return gl_; }
  bool vsync() const { return vsync_; }
  // SDL's video driver in use ("x11", "wayland", "offscreen"), empty before Open.
  std::string videoDriver() const;
  bool closed() const { return closed_; }
  bool fullscreen() const;
  void ToggleFullscreen();

 private:
  bool OpenWindow(std::string& error);
  bool OpenRenderer(std::string& error);
  void PumpEvents();
  void HandleShellKeys(const union SDL_Event& event);
  void HandleFocus(const union SDL_Event& event);
  // Brings the renderer and the device to the window's drawable size (after a resize).
  void SyncDrawableSize();
  void DrawFrame();
  void PaceFrame();
  // Closes the window on a back press that no menu or level answered this frame.
  void AnswerBackKey();

  engine::Engine& engine_;
  WindowSettings settings_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool videoStarted_ = false;
  bool closed_ = false;
  bool backPressed_ = false;   // Escape went down before this frame
  bool scriptFrames_ = false;  // showing a script's frames: Escape stops the script
  bool vsync_ = false;
  std::unique_ptr<engine::RenderSystem> render_;
  engine::gl::GlRenderBackend* gl_ = nullptr;  // owned by render_
  FramePacer pacer_;
  SdlInputFeed inputFeed_;
  DebugOverlay overlay_;
  FramePacer::Clock::time_point lastDraw_{};
  FrameImage* captureTarget_ = nullptr;  // set for the one frame StepFrame reads back
  bool captured_ = false;
};

}  // namespace app
