#pragma once
// The animator controller of the walking figures, "Passenger": the states "Idle" (the start),
// "Walk" and "Sit", each entered from any state by the trigger of its name. The limbs' walking
// swing comes from LimbSwing, so the states hold no clips of their own. A walker's animator left
// without a controller gets this one when the walker wakes.

#include <memory>

namespace engine {
class AnimationLibrary;
class AnimatorController;
class Engine;
}  // namespace engine

namespace game {

class PassengerAnimations {
 public:
  static constexpr const char* kControllerName = "Passenger";

  // Adds the controller to `library`, replacing an earlier one of the same name.
  static void AddTo(engine::AnimationLibrary& library);
  // The engine's walker controller, added the first time it is asked for.
  static std::shared_ptr<engine::AnimatorController> Controller(engine::Engine& engine);
};

}  // namespace game
