#pragma once
// The menus' call to action: an animator controller that makes a button swell gently and settle
// again, over and over, while its animator is enabled. Scenes name it "AttentionPulse"; the career
// map enables the Play button's animator once a departure is picked.

#include <memory>

namespace engine {
class AnimationLibrary;
}  // namespace engine

namespace game {

class AttentionPulseAnimation {
 public:
  static constexpr const char* kControllerName = "AttentionPulse";
  static constexpr const char* kClip = "AttentionPulse";
  static constexpr float kPeakScale = 1.08f;    // of the button's own size
  static constexpr float kPulseSeconds = 0.9f;  // one swell and settle

  // Adds the clip and the controller to `library`, replacing earlier ones of the same names.
  static void AddTo(engine::AnimationLibrary& library);
};

}  // namespace game
