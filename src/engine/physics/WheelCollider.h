#pragma once
// A wheel of a rigid body: a ray straight down (the body's -Y) from the top of the suspension
// finds the road; the spring, the damper and the tyre's grip then push the body there. The body is
// the nearest active Rigidbody on the wheel's object or above it; every wheel of one body is
// simulated together (the raycast vehicle of the physics backend).
//
// Where the wheel's object sits in its body's object when the wheel first simulates is the top of
// the suspension (the mount). From then on the object is free: a vehicle moves it to the wheel's
// pose (localPosition / localRotation, GetWorldPose) so the tyre mesh under it turns and bounces.
// The wheel touches solid colliders only (never its own body, never triggers).
//
// Every field is read at each physics step, so code may change them at any time; the state below
// is written at the end of each step. A wheel of a kinematic body is not simulated: its state stays.
// Forward is the body's +Z, right +X, up +Y.

#include <concepts>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"

namespace engine {

class Rigidbody;

class WheelCollider : public Component {
 public:
  // --- The wheel and its suspension ---
  float radius = 0.5f;                   // metres
  float suspensionDistance = 0.2f;       // metres of travel below the mount; shorter sits lower
  float spring = 400000.0f;              // N/m at this wheel, e.g. 400 kN/m for a bus corner
  float damper = 35000.0f;               // N s/m at this wheel
  float maxSuspensionForce = 250000.0f;  // N; the most the spring pushes, however compressed
  // Tyre friction coefficient on the road, forward and sideways together: the tyre slides once
  // drive, braking and cornering ask more than grip times its load. About 1 on dry asphalt.
  float grip = 1.1f;
  float rollInfluence = 1.0f;  // share of the tyre's side force that tips the body (0 none, 1 all)
  // A flat tyre: the wheel runs on a smaller radius (its corner sits lower) and grips less.
  bool deflated = false;
  float deflatedRadiusLoss = 0.12f;  // metres of radius lost when flat
  float deflatedGrip = 0.6f;         // share of the grip left when flat

  // --- What drives it (set by a vehicle every step) ---
  float motorTorque = 0.0f;  // N m about the axle, positive drives forward; ignored while braked
  float brakeTorque = 0.0f;  // N m the brake holds back with (0 rolls freely)
  float steerAngle = 0.0f;   // degrees about the body's up axis, positive to the right

  // --- State, written at each step (read only) ---
  bool isGrounded = false;
  float compression = 0.0f;                   // metres the suspension is pushed up from full extension
  float suspensionForce = 0.0f;               // N the spring and damper push with (0 in the air)
  glm::vec3 contactPoint{0.0f};               // world metres, where the tyre touches the road (when grounded)
  glm::vec3 contactNormal{0.0f, 1.0f, 0.0f};  // unit normal of the road there
  Ref<Collider> hitCollider;                  // what the tyre stands on, empty in the air
  float rpm = 0.0f;                           // turns per minute, positive rolling forward

  // The radius the tyre runs on now (smaller when deflated), metres.
  float EffectiveRadius() const;
  // The grip coefficient the tyre has now (less when deflated).
  float EffectiveGrip() const;
  // The body this wheel belongs to: the nearest active Rigidbody on its object or an ancestor.
  Rigidbody* attachedRigidbody() const;
  // The mount in the body object's space (metres), fixed when the wheel first simulates.
  const glm::vec3& mountPosition() const { return mount_; }
  bool hasMount() const { return hasMount_; }
  // Radians turned about the axle so far (0..2 pi), for a tyre mesh.
  float spin() const { return spin_; }
  // The wheel's centre and rotation in its body object's space after the last step (metres):
  // down the suspension from the mount, turned by the steering, spun about the axle.
  glm::vec3 localPosition() const;
  glm::quat localRotation() const;
  // The same in world space, against the body object's pose now.
  void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Register(Registry& registry);
  // The fields scene files set, for WheelCollider and for components built on it.
  template <std::derived_from<WheelCollider> T>
  static void Fields(TypeBuilder<T>& type);
  template <std::derived_from<WheelCollider> T>
  static void Fields(TypeBuilder<T>&& type) {
    Fields(type);
  }

 private:
  friend struct WheelSync;
  glm::vec3 mount_{0.0f};
  glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};  // in the body object's space
  bool hasMount_ = false;
  float suspensionLength_ = 0.0f;  // metres from the mount to the wheel's centre, last step
  float spinSpeed_ = 0.0f;         // rad/s
  float spin_ = 0.0f;
  // attachedRigidbody() as last found (asked several times a step), found again once the world's
  // version moved on: only a change that moves it on can give another answer.
  mutable Ref<Rigidbody> attached_;
  mutable bool attachedFound_ = false;
  mutable std::uint64_t attachedAt_ = ~std::uint64_t{0};
};

template <std::derived_from<WheelCollider> T>
void WheelCollider::Fields(TypeBuilder<T>& type) {
  using W = WheelCollider;
  // The members live in WheelCollider; the registry wants them as T's.
  const auto as = []<class F>(F W::*member) { return static_cast<F T::*>(member); };
  type.Field("radius", as(&W::radius))
      .Field("suspensionDistance", as(&W::suspensionDistance))
      .Field("spring", as(&W::spring))
      .Field("damper", as(&W::damper))
      .Field("maxSuspensionForce", as(&W::maxSuspensionForce))
      .Field("grip", as(&W::grip))
      .Field("rollInfluence", as(&W::rollInfluence))
      .Field("deflated", as(&W::deflated))
      .Field("deflatedRadiusLoss", as(&W::deflatedRadiusLoss))
      .Field("deflatedGrip", as(&W::deflatedGrip))
      .Field("motorTorque", as(&W::motorTorque))
      .Field("brakeTorque", as(&W::brakeTorque))
      .Field("steerAngle", as(&W::steerAngle));
}

}  // namespace engine
