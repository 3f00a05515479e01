#include "app/SdlInputFeed.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/input/KeyName.h"
#include "engine/platform/Device.h"

namespace app {

namespace {

// Pad buttons to the game's named inputs: the face buttons for the cabin actions the driver
// reaches for most, the shoulders for the indicators (left hand, right hand).
struct PadButton {
  SDL_GameControllerButton button;
  std::string_view input;
};
constexpr PadButton kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, engine::GameInput::Horn},
    {SDL_CONTROLLER_BUTTON_B, engine::GameInput::Door},
    {SDL_CONTROLLER_BUTTON_X, engine::GameInput::Engine},
    {SDL_CONTROLLER_BUTTON_Y, engine::GameInput::Camera},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, engine::GameInput::LeftIndicator},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, engine::GameInput::RightIndicator},
    {SDL_CONTROLLER_BUTTON_START, engine::GameInput::Pause},
    {SDL_CONTROLLER_BUTTON_BACK, engine::GameInput::MenuBack},
};

constexpr float kAxisFullTravel = 32767.0f;

float AxisTravel(Sint16 raw) { return std::clamp(static_cast<float>(raw) / kAxisFullTravel, -1.0f, 1.0f); }

}  // namespace

SdlInputFeed::SdlInputFeed(engine::Engine& engine) : engine_(engine) {}

SdlInputFeed::~SdlInputFeed() {
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
  if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlInputFeed::StartControllers() {
  if (controllersStarted_) return true;
  controllersStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  return controllersStarted_;
}

float SdlInputFeed::ApplyDeadZone(float value, float deadZone) {
  const float magnitude = std::fabs(value);
  if (magnitude <= deadZone) return 0.0f;
  const float scaled = std::min((magnitude - deadZone) / (1.0f - deadZone), 1.0f);
  return std::copysign(scaled, value);
}

void SdlInputFeed::Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: FeedMouseButton(event, true); break;
    case SDL_MOUSEBUTTONUP: FeedMouseButton(event, false); break;
    case SDL_MOUSEMOTION: FeedMouseMotion(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: FeedFinger(event); break;
    case SDL_KEYDOWN: FeedKey(event, true); break;
    case SDL_KEYUP: FeedKey(event, false); break;
    case SDL_TEXTINPUT: engine_.input().TypeText(event.text.text); break;
    case SDL_WINDOWEVENT: FeedWindow(event); break;
    case SDL_APP_WILLENTERBACKGROUND: LoseFocus(); break;  // a phone switching apps
    case SDL_CONTROLLERDEVICEADDED: OpenController(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: CloseController(event.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION: FeedControllerAxis(event); break;
    case SDL_CONTROLLERBUTTONDOWN: FeedControllerButton(event, true); break;
    case SDL_CONTROLLERBUTTONUP: FeedControllerButton(event, false); break;
    default: break;
  }
}

glm::vec2 SdlInputFeed::ToScreen(float x, float y) const {
  return {x, static_cast<float>(engine_.device().screenHeight) - y};
}

// --- Mouse and fingers ---

void SdlInputFeed::FeedMouseButton(const SDL_Event& event, bool down) {
  // SDL also reports a finger as a mouse; the finger events already carry it.
  if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
  engine::Input& input = engine_.input();
  const glm::vec2 position = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
  if (down) {
    input.BeginTouch(engine::Input::kMouseFingerId, position);
  } else if (mouseDown_) {
    input.MoveTouch(engine::Input::kMouseFingerId, position);  // it may have moved since the last motion
    input.EndTouch(engine::Input::kMouseFingerId);
  }
  mouseDown_ = down;
}

void SdlInputFeed::FeedMouseMotion(const SDL_Event& event) {
  if (!mouseDown_ || event.motion.which == SDL_TOUCH_MOUSEID) return;
  engine_.input().MoveTouch(engine::Input::kMouseFingerId,
                            ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
}

void SdlInputFeed::FeedFinger(const SDL_Event& event) {
  if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, reported as a finger
  const engine::Device& device = engine_.device();
  // Finger positions are fractions of the window, measured from its top-left corner.
  const glm::vec2 position = ToScreen(event.tfinger.x * static_cast<float>(device.screenWidth),
                                      event.tfinger.y * static_cast<float>(device.screenHeight));
  const int fingerId = static_cast<int>(event.tfinger.fingerId);
  engine::Input& input = engine_.input();
  if (event.type == SDL_FINGERDOWN) {
    input.BeginTouch(fingerId, position);
  } else if (event.type == SDL_FINGERMOTION) {
    input.MoveTouch(fingerId, position);
  } else {
    input.MoveTouch(fingerId, position);
    input.EndTouch(fingerId);
  }
}

// --- Keyboard ---

void SdlInputFeed::FeedKey(const SDL_Event& event, bool down) {
  // A held key repeats; the input model tracks held keys itself.
  if (event.key.repeat != 0) return;
  // SDL's key names ("W", "Up", "Left Shift", "Escape") lower-cased are the input model's names.
  const std::string name = engine::KeyName::Normalise(SDL_GetKeyName(event.key.keysym.sym));
  if (name.empty()) return;
  engine_.input().SetKey(name, down);
}

// --- Window ---

void SdlInputFeed::FeedWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      engine_.device().screenWidth = event.window.data1;
      engine_.device().screenHeight = event.window.data2;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST: LoseFocus(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.input().SetFocus(true); break;
    default: break;
  }
}

void SdlInputFeed::LoseFocus() {
  // Keys and buttons released while another window has focus never reach us: let go of all now.
  engine_.input().SetFocus(false);
  mouseDown_ = false;
  leftStick_ = rightStick_ = glm::vec2(0.0f);
  focusLost_ = true;
  if (onFocusLost) onFocusLost();
}

// --- Game controller ---

void SdlInputFeed::OpenController(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  const int instanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (!controllers_.emplace(instanceId, controller).second) SDL_GameControllerClose(controller);  // already open
}

void SdlInputFeed::CloseController(int instanceId) {
  if (auto it = controllers_.find(instanceId); it != controllers_.end()) {
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
  }
  // An unplugged pad cannot report its sticks and buttons coming back to rest.
  ReleaseController();
}

void SdlInputFeed::ReleaseController() {
  engine::Input& input = engine_.input();
  for (std::string_view axis : {engine::GameInput::Steer, engine::GameInput::Throttle, engine::GameInput::Brake})
    input.SetAxis(axis, 0.0f);
  input.SetButton(engine::GameInput::Throttle, false);
  input.SetButton(engine::GameInput::Brake, false);
  for (const PadButton& pad : kPadButtons) input.SetButton(pad.input, false);
  leftStick_ = rightStick_ = glm::vec2(0.0f);
  input.SetAcceleration(glm::vec3(0.0f));  // no pad, no stand-in sensor
}

void SdlInputFeed::FeedControllerAxis(const SDL_Event& event) {
  engine::Input& input = engine_.input();
  const float travel = AxisTravel(event.caxis.value);
  switch (event.caxis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      leftStick_.x = ApplyDeadZone(travel, kStickDeadZone);
      input.SetAxis(engine::GameInput::Steer, leftStick_.x);
      FeedTilt();
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:
      leftStick_.y = -ApplyDeadZone(travel, kStickDeadZone);  // SDL's y points down
      FeedTilt();
      break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      rightStick_.x = ApplyDeadZone(travel, kStickDeadZone);
      FeedTilt();
      break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      rightStick_.y = -ApplyDeadZone(travel, kStickDeadZone);
      FeedTilt();
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: {
      const std::string_view pedal =
          event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? engine::GameInput::Throttle : engine::GameInput::Brake;
      const float pressed = std::max(ApplyDeadZone(travel, kTriggerDeadZone), 0.0f);
      input.SetAxis(pedal, pressed);
      // The keys drive the pedal as a button too; a trigger pressed past half does the same.
      input.SetButton(pedal, pressed >= kPedalButtonPoint);
      break;
    }
    default: break;
  }
}

void SdlInputFeed::FeedTilt() {
  // The tilt control type steers by device tilt; a pad stands in for it: the right stick, or
  // the left stick while the right one rests, leans the "device" (x to the right, y to the top).
  glm::vec2 lean = rightStick_ != glm::vec2(0.0f) ? rightStick_ : leftStick_;
  if (glm::length(lean) > 1.0f) lean = glm::normalize(lean);
  // What is left of gravity points into the screen, as for a phone lying face up.
  const float flat = std::sqrt(std::max(0.0f, 1.0f - glm::dot(lean, lean)));
  engine_.input().SetAcceleration(glm::vec3(lean, -flat));
}

void SdlInputFeed::FeedControllerButton(const SDL_Event& event, bool down) {
  for (const PadButton& pad : kPadButtons)
    if (event.cbutton.button == pad.button) engine_.input().SetButton(pad.input, down);
}

}  // namespace app
