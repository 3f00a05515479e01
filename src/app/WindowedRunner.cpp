#include "app/WindowedRunner.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"

namespace app {

namespace {

constexpr int kAssumedRefreshRate = 60;  // Hz, when the display does not say

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

std::string SdlError() { return SDL_GetError(); }

}  // namespace

WindowedRunner::WindowedRunner(engine::Engine& engine, WindowSettings settings)
    : engine_(engine), settings_(settings), pacer_(engine.time().targetFrameRate()), inputFeed_(engine) {}

WindowedRunner::~WindowedRunner() {
  engine_.render = nullptr;
  // GL objects go while their context is still current.
  render_.reset();
  if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (settings_.offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

bool WindowedRunner::Open(std::string& error) {
  if (!OpenWindow(error) || !OpenRenderer(error)) return false;
  // Without a sound card the mixer falls back to SDL's silent driver and says so once.
  if (settings_.sound) engine_.audio().SetBackend(std::make_unique<engine::SdlMixerBackend>(engine_.log()));
  // A missing controller subsystem only costs the gamepad; keyboard, mouse and touch still work.
  inputFeed_.StartControllers();
  engine_.render = [this] { DrawFrame(); };
  return true;
}

bool WindowedRunner::OpenWindow(std::string& error) {
  // Offscreen overrides SDL_VIDEODRIVER too: the caller asked for no window on any display.
  if (settings_.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // SDL would fall back to its invisible offscreen driver without a display; a player would see
  // nothing. A driver named in SDL_VIDEODRIVER is taken as asked (offscreen screenshots).
  const bool driverChosen = settings_.offscreen || IsSet("SDL_VIDEODRIVER");
  if (!driverChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = "no display for a window (" + SdlError() + ")";
    return false;
  }
  videoStarted_ = true;
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
    error = "no display (SDL found only its '" + driver + "' video driver)";
    return false;
  }
  // The renderer is written for OpenGL ES 3.0, the API phones have too.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  const engine::Device& device = engine_.device();
  const Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (settings_.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_ = SDL_CreateWindow("Bus Game", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, device.screenWidth,
                             device.screenHeight, flags);
  if (window_ == nullptr) {
    error = "cannot create the window (" + SdlError() + ")";
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    error = "no OpenGL ES 3.0 on the '" + driver + "' video driver (" + SdlError() + ")";
    return false;
  }
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
  // Vsync paces the frames where the driver offers it; without it the pacer holds the rate.
  vsync_ = settings_.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!vsync_) SDL_GL_SetSwapInterval(0);
  return true;
}

bool WindowedRunner::OpenRenderer(std::string& error) {
  auto backend = std::make_unique<engine::gl::GlRenderBackend>();
  gl_ = backend.get();
  gl_->SetRenderScale(settings_.renderScale);
  render_ = std::make_unique<engine::RenderSystem>(engine_, std::move(backend));  // opens it
  if (!gl_->isOpen()) {
    error = "the renderer cannot start (" + gl_->error() + ")";
    return false;
  }
  SyncDrawableSize();
  return true;
}

void WindowedRunner::SyncDrawableSize() {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  if (width <= 0 || height <= 0) return;  // minimised
  engine_.device().screenWidth = width;
  engine_.device().screenHeight = height;
  gl_->SetSurfaceSize(width, height);
}

std::string WindowedRunner::videoDriver() const {
  const char* driver = videoStarted_ ? SDL_GetCurrentVideoDriver() : nullptr;
  return driver != nullptr ? driver : "";
}

bool WindowedRunner::fullscreen() const {
  return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowedRunner::ToggleFullscreen() {
  if (window_ == nullptr) return;
  // Desktop fullscreen keeps the desktop's mode: no flicker, and Alt+Tab still works.
  if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    engine_.log().Warning("window: cannot switch fullscreen (" + SdlError() + ")");
  SyncDrawableSize();
}

void WindowedRunner::HandleShellKeys(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return;
  const SDL_Keycode key = event.key.keysym.sym;
  const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
  // Escape is the back key: a menu goes back and a level pauses; only a press that nothing in the
  // scene answers closes the window (see AnswerBackKey). Running a script, it stops the script.
  if (key == SDLK_ESCAPE) {
    if (scriptFrames_)
      closed_ = true;
    else
      backPressed_ = true;
  }
  if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) ToggleFullscreen();
  if (key == SDLK_F3) overlay_.Toggle();
}

void WindowedRunner::HandleFocus(const SDL_Event& event) {
  if (!settings_.pauseOnFocusLoss) return;
  const bool windowEvent = event.type == SDL_WINDOWEVENT;
  const bool lost =
      (windowEvent && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) || event.type == SDL_APP_WILLENTERBACKGROUND;
  const bool gained =
      (windowEvent && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) || event.type == SDL_APP_DIDENTERFOREGROUND;
  // The listener's pause silences everything, the pause menu's music included, while the player
  // is away; the game's own pause (hooked to onFocusLost) stays until the player resumes.
  if (lost) engine_.audio().SetPaused(true);
  if (gained) engine_.audio().SetPaused(false);
}

void WindowedRunner::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
    HandleShellKeys(event);
    HandleFocus(event);
    // Everything else (and the shell's keys too, by their names) goes to the engine's input; the
    // feed keeps the device's screen size in step with the window in window units, which the
    // drawable size then replaces (they differ on high-density screens).
    inputFeed_.Feed(event);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncDrawableSize();
  }
}

void WindowedRunner::DrawFrame() {
  const auto now = FramePacer::Clock::now();
  if (lastDraw_ != FramePacer::Clock::time_point{})
    overlay_.Sample(std::chrono::duration<float>(now - lastDraw_).count(), gl_->stats(),
                    engine_.physics().lastStepMilliseconds());
  lastDraw_ = now;
  engine::RenderFrame frame = render_->Collect();
  overlay_.Append(frame);
  render_->backend().Draw(frame);
  // The back buffer is read before it is shown: after the swap its content is undefined.
  if (captureTarget_ != nullptr)
    captured_ = gl_->ReadPixels(captureTarget_->rgba, captureTarget_->width, captureTarget_->height);
  SDL_GL_SwapWindow(window_);
}

void WindowedRunner::PaceFrame() {
  int rate = engine_.time().targetFrameRate();  // the game may change it
  if (vsync_) {
    // Vsync already holds the display's rate; the pacer steps in for a lower target, and caps a
    // driver that takes the swap interval without waiting.
    SDL_DisplayMode mode{};
    const int refresh = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate
                                                                                               : kAssumedRefreshRate;
    rate = FramePacer::RateUnderVsync(rate, refresh);
  }
  pacer_.SetRate(rate);
  pacer_.Wait();
}

bool WindowedRunner::StepFrame(float seconds, FrameImage* capture) {
  PumpEvents();
  if (closed_) return false;
  captureTarget_ = capture;
  captured_ = false;
  engine_.Frame(seconds);
  AnswerBackKey();
  captureTarget_ = nullptr;
  if (capture != nullptr && !captured_) *capture = FrameImage{};  // nothing was drawn or read
  return true;
}

std::string WindowedRunner::Run(RunLimits limits) {
  limits.Arm(engine_);
  pacer_.Lap();
  while (true) {
    PumpEvents();
    if (closed_) return "the window was closed";
    std::string reason = limits.StopReason(engine_);
    if (!reason.empty()) return reason;
    engine_.Frame(pacer_.Lap());
    AnswerBackKey();
    PaceFrame();
  }
}

void WindowedRunner::AnswerBackKey() {
  if (backPressed_ && !engine_.input().backClaimed()) closed_ = true;
  backPressed_ = false;
}

void WindowedRunner::ShowScriptFrames() {
  scriptFrames_ = true;
  engine_.render = [this] {
    PumpEvents();
    if (closed_) engine_.device().Quit();
    FrameImage image;
    const bool read = readScriptFrame && onScriptFrameRead && readScriptFrame();
    captureTarget_ = read ? &image : nullptr;
    captured_ = false;
    DrawFrame();
    captureTarget_ = nullptr;
    if (read && captured_) onScriptFrameRead(image);
    // A recording steps game time, not the wall clock: it runs as fast as it draws.
    if (!readScriptFrame) PaceFrame();
  };
}

}  // namespace app
