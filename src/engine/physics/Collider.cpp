/*
 * Finds the rigidbody a collider belongs to, works out its world box, and adds it to or takes it
 * from the Bullet world as the component is enabled, disabled or destroyed. The rigidbody search
 * walks up the parents; its answer is kept in the collider's slot together with the world version
 * it was found at. The box is computed from shape() and the transform, not read from Bullet.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/Engine.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

float MaxComponent(const glm::vec3& v) { return std::max(v.x, std::max(v.y, v.z)); }

// Half extents of a local box of half size `half` turned by `rotation`.
glm::vec3 RotatedExtents(const glm::quat& rotation, const glm::vec3& half) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  glm::vec3 out(0.0f);
  // Each matrix column is a turned local axis, and the absolute parts add up to the reach along
  // each world axis. Half extents (2, 1, 1) turned 90 degrees about Y give (1, 1, 2).
  for (int axis = 0; axis < 3; ++axis) out += glm::abs(m[axis]) * half[axis];
  return out;
}

Rigidbody* AttachedByWalk(const Collider& collider) {
  // The collider's own object is looked at first. A disabled rigidbody is passed over, so one
  // further up can still be found.
  for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb != nullptr && rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

}  // namespace

Rigidbody* Collider::attachedRigidbody() const {
  // Asked at every contact, trigger call and physics sync: found again only when the world's finds
  // may answer differently.
  ColliderSlot* slot = slot_.get();
  if (slot == nullptr) return AttachedByWalk(*this);
  const std::uint64_t version = world().version();
  // attachedFound tells "there was no body" from "the body has gone since": an empty reference is
  // a valid cached answer in the first case and forces a new walk in the second.
  if (slot->attachedAt != version || (slot->attachedFound && !slot->attached)) {
    slot->attached = Ref<Rigidbody>(AttachedByWalk(*this));
    slot->attachedFound = static_cast<bool>(slot->attached);
    slot->attachedAt = version;
  }
  return slot->attached.Get();
}

Bounds Collider::bounds() const {
  const ColliderShape s = shape();
  const Transform& t = transform();
  const glm::vec3 scale = t.lossyScale();
  const glm::vec3 size = glm::abs(scale);
  const glm::quat rotation = t.rotation();
  const glm::vec3 origin = t.position();
  // The signed scale is used here so that a mirrored object also mirrors its centre; the extents
  // below use the absolute scale.
  const glm::vec3 middle = origin + rotation * (scale * center);
  switch (s.kind) {
    case ColliderShape::Kind::Box: return Bounds{middle, RotatedExtents(rotation, glm::abs(s.size) * size * 0.5f)};
    case ColliderShape::Kind::Sphere: return Bounds{middle, glm::vec3(std::abs(s.radius) * MaxComponent(size))};
    case ColliderShape::Kind::Capsule: {
      const int axis = std::clamp(s.direction, 0, 2);
      const float radius = std::abs(s.radius) * std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
      // Distance from the middle to the centre of a cap. Height 2 and radius 0.5 at scale 1 give
      // 0.5, and adding the radius back gives the half height of 1. The clamp at zero turns a
      // short capsule into a sphere.
      const float half = std::max(0.0f, std::abs(s.height) * size[axis] * 0.5f - radius);
      glm::vec3 along(0.0f);
      along[axis] = half;
      return Bounds{middle, glm::abs(rotation * along) + glm::vec3(radius)};
    }
    case ColliderShape::Kind::Mesh: {
      if (s.mesh == nullptr || s.mesh->positions.empty()) return Bounds{middle, glm::vec3(0.0f)};
      glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
      for (const glm::vec3& p : s.mesh->positions) {
        const glm::vec3 w = middle + rotation * (scale * p);
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
      }
      return Bounds::FromMinMax(lo, hi);
    }
  }
  return Bounds{middle, glm::vec3(0.0f)};
}

void Collider::OnEnable() { engine().physics().bullet().AddCollider(*this); }
void Collider::OnDisable() { engine().physics().bullet().RemoveCollider(*this); }
void Collider::OnDestroy() { engine().physics().bullet().RemoveCollider(*this); }

}  // namespace engine
