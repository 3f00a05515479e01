#pragma once
// The option menu's open and close: an animator controller with the triggers "Open" and "Close"
// that the level's wheel button sends. Closing shrinks the turning disc into the menu's hub and
// hides it; opening brings it back. Scenes name it "OptionWheel"; the animated object is the
// menu's group, whose child "Wheel" is the disc.

#include <memory>

namespace engine {
class AnimationLibrary;
}  // namespace engine

namespace game {

class OptionWheelAnimation {
 public:
  static constexpr const char* kControllerName = "OptionWheel";
  static constexpr const char* kOpenClip = "OptionWheelOpen";
  static constexpr const char* kCloseClip = "OptionWheelClose";
  static constexpr const char* kDiscPath = "Wheel";
  static constexpr float kSeconds = 0.25f;

  // Adds the clips and the controller to `library`, replacing earlier ones of the same names.
  static void AddTo(engine::AnimationLibrary& library);
};

}  // namespace game
