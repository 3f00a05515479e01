#pragma once
// A rigid body: the object (with the colliders on it and its children) is moved by the physics
// world. Dynamic bodies are pushed by gravity, forces and contacts and write their pose to the
// transform after each step; kinematic bodies follow their transform and push dynamic ones.
// Velocities are world space, at the centre of mass.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsHandle.h"

namespace engine {

class Registry;

enum class ForceMode {
  Force,           // newtons, spread over the next step
  Acceleration,    // m/s^2 over the next step, whatever the mass
  Impulse,         // newton seconds, at once
  VelocityChange,  // m/s, at once, whatever the mass
};

// Axes a body may not move along or turn about (world axes), combined with |.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody : public Component {
 public:
  float mass = 1.0f;  // kg
  bool useGravity = true;
  bool isKinematic = false;
  float drag = 0.0f;          // 1/s: the share of velocity lost per second
  float angularDrag = 0.05f;  // 1/s
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  glm::vec3 velocity() const;  // m/s
  void SetVelocity(const glm::vec3& metresPerSecond);
  glm::vec3 angularVelocity() const;  // rad/s
  void SetAngularVelocity(const glm::vec3& radiansPerSecond);
  // Velocity of a world point moving with the body (m/s).
  glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;

  // Centre of mass in the object's local space (metres, scaled with it). Computed from the
  // colliders' volumes until set.
  glm::vec3 centerOfMass() const;
  void SetCenterOfMass(const glm::vec3& local);
  void ResetCenterOfMass();
  glm::vec3 worldCenterOfMass() const;

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);          // world axes
  void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);  // local axes
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);  // N m (or rad/s^2, rad/s)
  void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

  // Moves the body to a pose at the next physics step: a kinematic body sweeps there and pushes
  // what it meets, a dynamic one is placed there.
  void MovePosition(const glm::vec3& worldPosition);
  void MoveRotation(const glm::quat& worldRotation);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Register(Registry& registry);

 private:
  friend class BulletWorld;
  friend struct BodySync;
  PhysicsHandle<BodySlot> slot_;
  // Kept while the body is not simulated (object inactive), applied when it is.
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  std::optional<glm::vec3> centerOfMass_;
  std::optional<glm::vec3> movePosition_;
  std::optional<glm::quat> moveRotation_;
};

}  // namespace engine
