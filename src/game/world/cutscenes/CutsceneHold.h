#pragma once
// The steps every cutscene shares: holding the player's bus still while a scene plays and letting
// it go afterwards, holding the ambient traffic off around it, and showing an object that may be
// left empty in the scene.

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace engine {
class World;
}

namespace game {

class CutsceneHold {
 public:
  // Stops the player's bus dead and makes its body kinematic; the accelerator lets go.
  static void HoldBus(engine::World& world);
  // The player's bus body is free again (not kinematic).
  static void ReleaseBus(engine::World& world);
  // Where the player's bus stands (the origin when there is none).
  static glm::vec3 BusPosition(engine::World& world);
  // No car enters the lanes within `radius` metres of the bus; nothing without traffic.
  static void HoldTrafficAroundBus(engine::World& world, float radius);
  // Takes away every car within `radius` metres of the bus.
  static void ClearTrafficAroundBus(engine::World& world, float radius);
  // The traffic uses every lane again.
  static void ReleaseTraffic();
  // Shows or hides `object` when it is set.
  static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
};

}  // namespace game
