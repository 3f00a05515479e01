#pragma once
// Touches, keys and the game's named inputs for this frame.
//
// Backends (the window shell from SDL, tests, scripts) feed events at any time with BeginTouch,
// SetKey, SetAxis and friends; everything fed shows from the next Input::Update on, which the
// frame loop runs first in every frame. So a touch that begins between two frames reads Began in
// the next frame, Stationary or Moved in the frames after, Ended for one frame after it is lifted,
// and is then gone. A touch lifted in the same frame it began still reads Began first and Ended in
// the frame after, so a quick tap is never lost. The null backend is this class with nobody
// feeding it: no touches, no keys.
//
// Screen coordinates: pixels, origin at the bottom-left of the screen, y up (see Touch.h).
// The mouse is a touch: the shell feeds the left button as finger kMouseFingerId.

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputBindings.h"
#include "engine/input/InputLatch.h"
#include "engine/input/Touch.h"

namespace engine {

class Engine;

class Input {
 public:
  static constexpr int kMouseFingerId = -1;
  static constexpr float kDoubleTapSeconds = 0.5f;  // real time between a lift and the next tap
  static constexpr float kDoubleTapPixels = 40.0f;  // how close the next tap must land

  explicit Input(Engine& engine);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Starts a new frame of input: applies what was fed since the last frame, advances touch phases.
  void Update();

  // --- Reading (this frame) ---
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Touches in the order they began; index 0..touchCount()-1.
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& touches() const { return touches_; }
  // When false, a second finger is ignored while one is down.
  bool multiTouchEnabled = true;

  bool GetKey(std::string_view key) const;      // held this frame
  bool GetKeyDown(std::string_view key) const;  // went down since the last frame
  bool GetKeyUp(std::string_view key) const;    // went up since the last frame
  bool anyKey() const;

  // Named game inputs (GameInput::Horn, ...): any bound key or the fed button state.
  bool GetButton(std::string_view button) const;
  bool GetButtonDown(std::string_view button) const;
  bool GetButtonUp(std::string_view button) const;
  // Fed value plus bound keys, clamped to the axis's range (-1..1, pedals 0..1). No smoothing.
  float GetAxis(std::string_view axis) const;

  // Device tilt in g (x to the right of the screen, y to its top, z out of it); zero with no sensor.
  const glm::vec3& acceleration() const { return acceleration_; }
  // Text typed since the last frame (UTF-8), for text fields.
  const std::string& inputString() const { return inputString_; }

  InputBindings& bindings() { return bindings_; }

  // Whether the game's window has the focus (the app is in the foreground), and whether that
  // changed at the start of this frame (an app that went to the background or came back).
  bool hasFocus() const { return focused_; }
  bool focusChanged() const { return focusChanged_; }

  // The back key (GameInput::MenuBack) has been answered this frame: a menu went back or a level
  // paused. The window quits on a back press that nothing answered. Cleared at the next Update.
  void ClaimBack() { backClaimed_ = true; }
  bool backClaimed() const { return backClaimed_; }

  // --- Feeding (backends and tests; seen from the next frame) ---
  void BeginTouch(int fingerId, glm::vec2 position);
  void MoveTouch(int fingerId, glm::vec2 position);
  void EndTouch(int fingerId);
  void CancelTouch(int fingerId);
  void SetKey(std::string_view key, bool down);
  // A named input driven by something other than keys (a gamepad, an on-screen control).
  void SetButton(std::string_view button, bool down);
  void SetAxis(std::string_view axis, float value);
  void SetAcceleration(const glm::vec3& g) { pendingAcceleration_ = g; }
  void TypeText(std::string_view utf8) { pendingText_ += utf8; }
  // The window gained or lost the focus (the shell from its window events; the null backend and
  // tests fake it). Losing it also lets go of every input.
  void SetFocus(bool focused);
  // Lets go of every key, button, axis and touch (the window lost focus).
  void ReleaseAll();

 private:
  struct TouchRecord {
    Touch touch;
    glm::vec2 fedPosition{0.0f};
    bool reported = false;  // has been seen by a frame (its Began is behind it)
    bool endFed = false;
    bool canceled = false;
  };
  struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
  };

  TouchRecord* FindLive(int fingerId);
  void AdvanceTouches();
  void ReportTouch(TouchRecord& record);
  int TapCountFor(glm::vec2 position) const;
  void AdvanceButtons();
  static const InputLatch* Find(const std::map<std::string, InputLatch, std::less<>>& latches, std::string_view name);

  Engine& engine_;
  InputBindings bindings_ = InputBindings::Defaults();
  std::vector<TouchRecord> records_;
  std::vector<Touch> touches_;
  std::map<std::string, InputLatch, std::less<>> keys_;
  std::map<std::string, InputLatch, std::less<>> fedButtons_;
  std::map<std::string, ButtonState, std::less<>> buttons_;
  std::map<std::string, float, std::less<>> pendingAxes_;
  std::map<std::string, float, std::less<>> axes_;
  glm::vec3 pendingAcceleration_{0.0f};
  bool focused_ = true;
  bool pendingFocus_ = true;
  bool focusChanged_ = false;
  glm::vec3 acceleration_{0.0f};
  std::string pendingText_;
  std::string inputString_;
  // The last completed tap, for tapCount.
  double lastTapTime_ = -1e9;
  glm::vec2 lastTapPosition_{0.0f};
  int lastTapCount_ = 0;
  bool backClaimed_ = false;
};

}  // namespace engine
