#pragma once
// The standard swing of a bus door leaf: an animator controller that answers the bus's "Open" and
// "Close" triggers by turning the leaf's object about its hinge (the object's pivot, at the leaf's
// front edge) outward and back. Scenes name it "BusDoor"; a door animator left without a
// controller gets it from the bus component.

#include <memory>

namespace engine {
class AnimationLibrary;
class AnimatorController;
class Engine;
}  // namespace engine

namespace game {

class BusDoorAnimation {
 public:
  static constexpr const char* kControllerName = "BusDoor";
  static constexpr const char* kOpenClip = "BusDoorOpen";
  static constexpr const char* kCloseClip = "BusDoorClose";
  // Degrees about the hinge, outward: the leaves hang on the bus's right (-x in the model's space,
  // whose front is -z) and run back (+z) from their hinge, so a negative turn swings them out to -x.
  static constexpr float kOpenAngle = -85.0f;
  static constexpr float kSwingSeconds = 0.8f;  // one swing, open or closed

  // Adds the clips and the controller to `library`, replacing earlier ones of the same names.
  static void AddTo(engine::AnimationLibrary& library);
  // The engine's bus-door controller, added with its clips the first time it is asked for.
  static std::shared_ptr<engine::AnimatorController> Controller(engine::Engine& engine);
};

}  // namespace game
