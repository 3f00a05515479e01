#pragma once
// Engine-only: the physics world's record of each enabled collider and rigidbody, and the typed
// way back from a Bullet object to them (every btCollisionObject's user pointer is a
// PhysicsOwner). Pulls in Bullet: include it from engine .cpp files only.

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/BulletVehicle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class WheelCollider;

struct BodySlot;
struct ColliderSlot;

struct PhysicsOwner {
  ColliderSlot* collider = nullptr;  // a static collider or a trigger
  BodySlot* body = nullptr;          // a rigidbody (its colliders are the children of its shape)
};

enum class SlotRole {
  None,     // not in the Bullet world yet (waits for the next sync)
  Static,   // its own btCollisionObject, placed from its transform
  Trigger,  // its own btGhostObject, placed from its transform (it may ride on a body)
  Part,     // a child shape of its rigidbody's compound shape
};

struct ColliderSlot {
  Collider* collider = nullptr;
  const Transform* transform = nullptr;  // the collider's, read by every sync next to the two below
  // The transform's change count and the collider's centre at the last sync: a collider that
  // did not move since keeps its role's ancestry, its scale and its pose.
  std::uint64_t seenMoves = ~std::uint64_t{0};
  glm::vec3 seenCenter{0.0f};
  std::uint64_t id = 0;  // unique for the life of the physics world; contact pairs are keyed by it
  SlotRole role = SlotRole::None;
  BodySlot* body = nullptr;  // Part: the body it belongs to; Trigger: the body it rides on, if any
  BuiltShape shape;
  ColliderShape builtFrom;
  glm::vec3 builtScale{0.0f};
  bool builtConvex = false;
  std::unique_ptr<btCollisionObject> object;  // Static and Trigger
  PhysicsOwner owner;
  Pose pose;                     // Static, Trigger: world pose; Part: pose in its body object's frame
  std::size_t ancestry = 0;      // the transform's ancestors when the role was chosen
  std::uint64_t generation = 0;  // the world's rigidbody generation when the role was chosen
  bool warnedConvex = false;
  // Collider::attachedRigidbody as last found (asked at every sync, contact and trigger call),
  // good while the world's version reads what it read then: only what moves the version on
  // (components attached, enabled, disabled or destroyed, objects activated or re-parented) can
  // change the answer.
  Ref<Rigidbody> attached;
  bool attachedFound = false;
  std::uint64_t attachedAt = ~std::uint64_t{0};
};

// What a body was last built and tuned with; a difference means work in the next sync.
struct BodySettings {
  float mass = 1.0f;
  bool kinematic = false;
  std::optional<glm::vec3> centerOfMass;
  bool operator==(const BodySettings&) const = default;
};
struct MotionSettings {
  bool gravity = true;
  glm::vec3 worldGravity{0.0f};
  float drag = 0.0f;
  float angularDrag = 0.0f;
  float step = 0.0f;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  bool operator==(const MotionSettings&) const = default;
};

struct BodySlot {
  Rigidbody* rigidbody = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  PhysicsOwner owner;
  std::vector<ColliderSlot*> parts;     // every Part slot of this body
  std::vector<ColliderSlot*> children;  // compound child i is children[i]
  bool dirty = true;                    // the compound must be rebuilt
  bool partsMoved = false;              // a part moved within the body: child transforms to update
  BodySettings built;
  MotionSettings motion;
  bool motionApplied = false;
  glm::vec3 comOffset{0.0f};  // centre of mass from the object's origin, in its local axes (metres)
  Pose written;               // object pose after the last write-back; any other pose is a teleport
  // The transform's change count when the pose last went to Bullet or came back from it: a
  // body whose transform did not move since has nothing to copy.
  std::uint64_t seenMoves = ~std::uint64_t{0};
  glm::vec3 preStepVelocity{0.0f};
  glm::vec3 preStepAngularVelocity{0.0f};
  // Its wheel colliders this step, in the order the world's list has them, and the raycast
  // vehicle that simulates them (declared last: it points at `body`, so it goes first).
  std::vector<WheelCollider*> wheels;
  bool wheelsSimulated = false;  // the wheels were updated this step (a dynamic body)
  std::unique_ptr<BulletVehicle> vehicle;
};

inline const PhysicsOwner* OwnerOf(const btCollisionObject* object) {
  return object ? static_cast<const PhysicsOwner*>(object->getUserPointer()) : nullptr;
}

// The collider behind a Bullet object; for a rigidbody, the collider of compound child
// `childIndex` (a contact point's m_index0/1 or a ray's shape info), or its first one.
inline ColliderSlot* SlotOf(const btCollisionObject* object, int childIndex = -1) {
  const PhysicsOwner* owner = OwnerOf(object);
  if (owner == nullptr) return nullptr;
  if (owner->collider != nullptr) return owner->collider;
  if (owner->body == nullptr || owner->body->children.empty()) return nullptr;
  const auto& children = owner->body->children;
  if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < children.size())
    return children[static_cast<std::size_t>(childIndex)];
  return children.front();
}
inline Collider* ColliderOf(const btCollisionObject* object, int childIndex = -1) {
  ColliderSlot* slot = SlotOf(object, childIndex);
  return slot ? slot->collider : nullptr;
}
inline Rigidbody* RigidbodyOf(const btCollisionObject* object) {
  const PhysicsOwner* owner = OwnerOf(object);
  if (owner == nullptr) return nullptr;
  if (owner->body != nullptr) return owner->body->rigidbody;
  return owner->collider && owner->collider->body ? owner->collider->body->rigidbody : nullptr;
}

// World pose of an object, and of a collider's shape (its centre offset, scaled, included).
inline Pose ObjectPose(const Transform& t) { return Pose{t.position(), t.rotation()}; }
inline Pose ShapePose(const Collider& c) {
  const Transform& t = c.transform();
  const glm::quat rotation = t.rotation();
  return Pose{t.position() + rotation * (t.lossyScale() * c.center), rotation};
}

}  // namespace engine
