#pragma once
// Turns the window's SDL events into the engine's input feed: the left mouse button and the
// screen's fingers become touches (flipped into bottom-left pixels), keys become key names,
// typed text goes to text fields, and a game controller drives the named game inputs (sticks,
// triggers, buttons) and a stand-in for device tilt. Window events keep the device's screen size
// and release everything when the window loses focus.
//
// SDL's own types stay in the .cpp: the header only names the event union.

#include <functional>
#include <map>
#include <string_view>

#include <glm/glm.hpp>

union SDL_Event;
struct _SDL_GameController;

namespace engine {
class Engine;
}

namespace app {

class SdlInputFeed {
 public:
  static constexpr float kStickDeadZone = 0.15f;    // of full stick travel; a resting stick drifts
  static constexpr float kTriggerDeadZone = 0.05f;  // of full trigger travel
  static constexpr float kPedalButtonPoint = 0.5f;  // trigger travel that also holds the pedal button

  explicit SdlInputFeed(engine::Engine& engine);
  ~SdlInputFeed();
  SdlInputFeed(const SdlInputFeed&) = delete;
  SdlInputFeed& operator=(const SdlInputFeed&) = delete;

  // Starts SDL's game controller subsystem so that plugged pads announce themselves; false when
  // it is unavailable (the game still runs with keyboard and mouse).
  bool StartControllers();

  // Feeds one event; events the input model has no use for are ignored.
  void Feed(const SDL_Event& event);

  // Set when the window lost focus (everything held was released); the runner reads and clears it.
  bool focusLost() const { return focusLost_; }
  void ClearFocusLost() { focusLost_ = false; }
  // Called once each time the window loses focus, after the release: the place to pause the game.
  std::function<void()> onFocusLost;

  // Stick or trigger travel (-1..1 or 0..1) with the dead zone cut out and the rest rescaled, so
  // the value leaves 0 at the dead zone's edge and still reaches full travel.
  static float ApplyDeadZone(float value, float deadZone);

 private:
  void FeedMouseButton(const SDL_Event& event, bool down);
  void FeedMouseMotion(const SDL_Event& event);
  void FeedFinger(const SDL_Event& event);
  void FeedKey(const SDL_Event& event, bool down);
  void FeedWindow(const SDL_Event& event);
  void FeedControllerAxis(const SDL_Event& event);
  void FeedControllerButton(const SDL_Event& event, bool down);
  void OpenController(int deviceIndex);
  void CloseController(int instanceId);
  void FeedTilt();
  void ReleaseController();
  void LoseFocus();
  // Window pixels (top-left origin, y down) to screen pixels (bottom-left origin, y up).
  glm::vec2 ToScreen(float x, float y) const;

  engine::Engine& engine_;
  bool mouseDown_ = false;
  bool focusLost_ = false;
  bool controllersStarted_ = false;
  std::map<int, _SDL_GameController*> controllers_;  // by joystick instance id
  // Dead-zoned stick positions (-1..1, y up), kept to build the tilt from whichever stick moved.
  glm::vec2 leftStick_{0.0f};
  glm::vec2 rightStick_{0.0f};
};

}  // namespace app
