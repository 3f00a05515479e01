#pragma once
// A rope hanging from `top` (a crane's boom tip) with `load` (the hook's body) at its end: the
// physics world swings it, a LineRenderer on the same object draws it. The game reads and writes
// `ropeLength` and calls UpdateSpring to re-apply it, as a winch pays out or hauls in.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
class Registry;
}

namespace rope {

class RopeSimulation : public engine::Component {
 public:
  engine::Ref<engine::GameObject> top;  // the rope hangs from this object's position
  engine::Ref<engine::Rigidbody> load;  // hangs at the rope's end; placed below the top at start
  float ropeLength = 6.0f;              // metres; re-applied by UpdateSpring
  float minLength = 1.0f;               // metres: the winch stops hauling in here
  float maxLength = 30.0f;              // metres: and paying out here
  int segments = 12;
  float mass = 2.0f;  // kg of the rope itself

  // Re-applies ropeLength (kept within minLength..maxLength) to the hanging rope.
  void UpdateSpring();
  // The rope's points from the top to the load, world metres (empty before it hangs).
  std::vector<glm::vec3> Points() const;
  // The length the physics world holds the rope at, metres (0 before it hangs).
  float appliedLength() const;

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  static void Register(engine::Registry& registry);

 private:
  int rope_ = 0;
};

}  // namespace rope
