#pragma once
// Moves a list of scene objects under a new parent, keeping where they stand in the world.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class Shift : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> Ga;  // the objects; the first stays where it is
  engine::Ref<engine::GameObject> parent;           // the new parent; empty puts them at the root

  // Reparents Ga's objects from the last down to the second.
  void ShiftObject();

  static void Register(engine::Registry& registry);
};

}  // namespace game
