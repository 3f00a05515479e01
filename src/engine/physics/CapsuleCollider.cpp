/*
 * Describes a capsule collider to the physics world from its fields, and registers those fields
 * together with the shared collider ones.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Registry.h"

#include <algorithm>

namespace engine {

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius;
  s.height = height;
  // Out-of-range axes go to the nearest valid one: 5 becomes 2 (Z).
  s.direction = std::clamp(direction, 0, 2);
  return s;
}

void CapsuleCollider::Register(Registry& registry) {
  auto type = registry.Add<CapsuleCollider>("CapsuleCollider");
  Fields(type);
  type.Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}

}  // namespace engine
