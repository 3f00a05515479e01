#pragma once
// Keyboard and gamepad shortcuts for the cabin's on-screen buttons: engine, doors, horn,
// indicators, camera and pause go to the level controller's own operations, so a key does
// exactly what its button does; the back key pauses and resumes. Placed next to the level controller in a gameplay
// scene.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class CabinKeys : public engine::Component {
 public:
  void Update() override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
