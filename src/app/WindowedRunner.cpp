#include "app/WindowedRunner.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"

namespace app {

namespace {
// A warm daylight sky.
constexpr Uint8 kSkyRed = 142;
constexpr Uint8 kSkyGreen = 198;
constexpr Uint8 kSkyBlue = 236;

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}
}  // namespace

WindowedRunner::WindowedRunner(engine::Engine& engine)
    : engine_(engine), pacer_(engine.time().targetFrameRate()), inputFeed_(engine) {}

WindowedRunner::~WindowedRunner() {
  engine_.render = nullptr;
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowedRunner::Open(std::string& error) {
  // SDL would fall back to its invisible offscreen driver without a display; a player would see
  // nothing. A driver named in SDL_VIDEODRIVER is taken as asked (offscreen screenshots).
  const bool driverChosen = IsSet("SDL_VIDEODRIVER");
  if (!driverChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display for a window (") + SDL_GetError() + ")";
    return false;
  }
  videoStarted_ = true;
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
    error = "no display (SDL found only its '" + driver + "' video driver)";
    return false;
  }
  engine::Device& device = engine_.device();
  window_ = SDL_CreateWindow("Bus Game", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, device.screenWidth,
                             device.screenHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (window_ == nullptr) {
    error = std::string("cannot create the window (") + SDL_GetError() + ")";
    return false;
  }
  // A missing controller subsystem only costs the gamepad; keyboard, mouse and touch still work.
  inputFeed_.StartControllers();
  engine_.render = [this] { Draw(); };
  return true;
}

void WindowedRunner::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) closed_ = true;
    // Everything else (and Escape too, as the "escape" key) goes to the engine's input; the feed
    // also keeps the device's screen size in step with the window.
    inputFeed_.Feed(event);
  }
}

void WindowedRunner::Draw() {
  // The surface is fetched every frame: a resize replaces it.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, kSkyRed, kSkyGreen, kSkyBlue));
  SDL_UpdateWindowSurface(window_);
}

std::string WindowedRunner::Run(RunLimits limits) {
  limits.Arm(engine_);
  pacer_.SetRate(engine_.time().targetFrameRate());
  pacer_.Lap();
  while (true) {
    PumpEvents();
    if (closed_) return "the window was closed";
    std::string reason = limits.StopReason(engine_);
    if (!reason.empty()) return reason;
    engine_.Frame(pacer_.Lap());
    pacer_.SetRate(engine_.time().targetFrameRate());  // the game may change it
    pacer_.Wait();
  }
}

void WindowedRunner::ShowScriptFrames() {
  engine_.render = [this] {
    PumpEvents();
    if (closed_) engine_.device().Quit();
    Draw();
    pacer_.Wait();
  };
}

}  // namespace app
