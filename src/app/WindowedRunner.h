#pragma once
// The windowed shell: an SDL window titled "Bus Game", frames with real deltas paced to
// Time::targetFrameRate, closed by the window's close button or Escape; its events feed the
// engine's input. For now each frame only clears the window to the sky colour; the renderer draws
// into it once it exists.

#include <string>

#include "app/FramePacer.h"
#include "app/RunLimits.h"
#include "app/SdlInputFeed.h"

struct SDL_Window;

namespace engine {
class Engine;
}

namespace app {

class WindowedRunner {
 public:
  explicit WindowedRunner(engine::Engine& engine);
  WindowedRunner(const WindowedRunner&) = delete;
  WindowedRunner& operator=(const WindowedRunner&) = delete;
  ~WindowedRunner();

  // Opens the window; false with the reason (no display, no video driver) otherwise.
  bool Open(std::string& error);
  // Runs frames in real time until the window closes, the game quits or the limits are reached;
  // returns why it stopped.
  std::string Run(RunLimits limits);
  // For a script, which runs its own fixed-step frames: every frame is drawn and paced, and
  // closing the window asks the game to quit.
  void ShowScriptFrames();
  // Mouse, fingers, keys and pads reach the engine's input through this; the game hooks its
  // pause on focus loss to inputFeed().onFocusLost.
  SdlInputFeed& inputFeed() { return inputFeed_; }

 private:
  void PumpEvents();
  void Draw();

  engine::Engine& engine_;
  SDL_Window* window_ = nullptr;
  bool videoStarted_ = false;
  bool closed_ = false;
  FramePacer pacer_;
  SdlInputFeed inputFeed_;
};

}  // namespace app
