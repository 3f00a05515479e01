/*
 * Describes a sphere to the physics code by its kind and unscaled radius, and registers that
 * radius after the Fields call.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Registry.h"

namespace engine {

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = radius;
  return s;
}

void SphereCollider::Register(Registry& registry) {
  auto type = registry.Add<SphereCollider>("SphereCollider");
  Fields(type);
  type.Field("radius", &SphereCollider::radius);
}

}  // namespace engine
