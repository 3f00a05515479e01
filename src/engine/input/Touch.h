#pragma once
// One finger on the screen, as the frame sees it.
//
// Screen coordinates are pixels with the origin at the bottom-left corner of the screen and y
// pointing up (the window shell flips its top-left mouse and touch positions into this space).

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase {
  Began,       // the finger touched the screen this frame
  Moved,       // it moved since the last frame
  Stationary,  // it is down and did not move since the last frame
  Ended,       // it was lifted; seen for this one frame, then the touch is gone
  Canceled,    // the system took it away (a call, the app losing focus); seen for one frame
};

struct Touch {
  int fingerId = 0;               // stable for the life of the touch; the mouse is Input::kMouseFingerId
  glm::vec2 position{0.0f};       // screen pixels, bottom-left origin
  glm::vec2 deltaPosition{0.0f};  // screen pixels moved since the last frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;  // 2 for the second of two quick taps at about the same place
};

}  // namespace engine
