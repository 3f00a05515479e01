#pragma once
// Watches the rocks the crane has to clear: each rock's drop calls RockDropped, and once every rock
// still on the road (active) lies on its destination the crane's work is over: the crane completes
// its task and finishes the activity, once.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class CranePickable;
class MobileCraneController;

class RoadClearing : public engine::Component {
 public:
  std::vector<engine::Ref<CranePickable>> rocks;
  engine::Ref<MobileCraneController> crane;
  bool cleared = false;  // set once the last rock is down

  // A rock was dropped; the scene wires every rock's onDrop here.
  void RockDropped();
  // Whether every active rock lies on its destination.
  bool AllDropped() const;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine CountRocks();
};

}  // namespace game
