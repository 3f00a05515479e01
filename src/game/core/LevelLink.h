#pragma once
// How the subsystems under the level (the bus, the passengers, the activities, the road rules)
// reach the level they play in without knowing its type. Each declares what it needs of the level
// as a small interface in its own folder (bus/DrivingControls.h, world/passengers/StopScreens.h,
// ...); the level's components implement them on the level controller's object. The controller
// links its object here as it wakes, and Find returns the first component of that object that
// implements the interface asked for. No level (a menu, a garage, a test without one), or a level
// without that part, answers nullptr, and the caller skips the step.

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class World;
}

namespace game {

class LevelLink {
 public:
  // The level controller's object in `world`, or nullptr before one woke or once it is destroyed.
  static engine::GameObject* Object(const engine::World& world);

  // The level's part that provides `Need`, or nullptr.
  template <class Need>
  static Need* Find(const engine::World& world) {
    engine::GameObject* level = Object(world);
    return level != nullptr ? level->GetComponent<Need>() : nullptr;
  }

  // Called by the level controller as it wakes. A live level of the same world keeps the link, so
  // a second controller in a scene does not take over; one left over from a destroyed scene gives
  // way. Each world (tests run several engines) has its own link.
  static void Attach(engine::GameObject& level);

 private:
  static std::vector<engine::Ref<engine::GameObject>> levels_;  // at most one live per world
};

}  // namespace game
