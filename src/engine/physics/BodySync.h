#pragma once
// Engine-only: how a Rigidbody and its Bullet body are kept in step: the compound shape built
// from its colliders, mass and centre of mass, constraints and drag, and the pose going from
// the transform to Bullet (kinematic, teleports) and back (dynamic).

#include "engine/physics/PhysicsSlots.h"

namespace engine {

struct BodySync {
  // What needs a rebuild of the compound and the mass when it changes.
  static BodySettings BuildSettingsOf(const Rigidbody& rigidbody);
  // What is retuned in place when it changes.
  static MotionSettings MotionSettingsOf(const Rigidbody& rigidbody, const glm::vec3& worldGravity, float step);

  // Pose of a part's shape in its body object's frame (metres, the object's axes).
  static Pose PartPose(const BodySlot& body, const ColliderSlot& part);
  // Rebuilds the compound from the parts, then mass, inertia and the pose from the transform.
  // The body must be out of the Bullet world.
  static void Build(BodySlot& body);
  static void ApplyMotion(BodySlot& body, const MotionSettings& motion);
  // Moves the compound's children after parts moved within the body (an opening door).
  static void UpdateChildren(BodySlot& body);

  // Applies MovePosition / MoveRotation to the transform.
  static void ApplyMoves(BodySlot& body);
  // Kinematic: the body goes where the transform is. Dynamic: only when a script moved it.
  static void FollowTransform(BodySlot& body);
  // Dynamic and awake: the transform goes where the body is.
  static void WriteBack(BodySlot& body);
  // Velocities set while the body was not simulated.
  static void ApplyStoredVelocity(BodySlot& body);
  static void ForgetStoredVelocity(Rigidbody& rigidbody);

  static btTransform BodyTransform(const Pose& objectPose, const glm::vec3& comOffset);
};

}  // namespace engine
