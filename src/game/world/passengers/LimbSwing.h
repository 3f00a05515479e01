#pragma once
// Swings a walking figure's arms and legs about their shoulder and hip pivots in step with how
// fast the figure moves, so a walker of the mesh kit's person model walks instead of gliding.
// The swing grows with speed up to walkingSpeed and settles back to the rest pose when the figure
// stands. The person model faces -z while walkers face +z: its parts hang under a child of the
// walker turned half a turn about the vertical axis.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class LimbSwing : public engine::Component {
 public:
  float swingDegrees = 30.0f;  // degrees each way at walking speed
  float walkingSpeed = 2.0f;   // metres per second at which the full swing shows
  float strideLength = 1.4f;   // metres walked per full swing back and forth
  // The limb pivots; those left empty are found by name ("ArmLeft", ...) among the descendants.
  engine::Ref<engine::GameObject> ArmLeft, ArmRight, LegLeft, LegRight;

  void Start() override;
  void LateUpdate() override;

  // Degrees the left leg is swung forward this frame (the right leg and the left arm swing the
  // other way).
  float swingAngle() const { return angle_; }

  static void Register(engine::Registry& registry);

 private:
  void Pose();

  glm::vec3 lastPosition_{0.0f};
  bool measured_ = false;
  float phase_ = 0.0f;      // radians
  float amplitude_ = 0.0f;  // degrees
  float angle_ = 0.0f;      // degrees
};

}  // namespace game
