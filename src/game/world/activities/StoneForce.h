#pragma once
// On a falling rock: spins it about the world's left axis for its first 5 seconds, so it tumbles
// down the slope instead of sliding, and then lets it roll freely to rest.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class StoneForce : public engine::Component {
 public:
  bool addForce = false;
  float force = 0.0f;  // N m of torque

  void Start() override;
  void Update() override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine StopSpinning();
};

}  // namespace game
