/*
 * Describes the collider as a box of its full size, and registers that size after the fields added
 * by Fields.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Registry.h"

namespace engine {

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size;
  return s;
}

void BoxCollider::Register(Registry& registry) {
  auto type = registry.Add<BoxCollider>("BoxCollider");
  Fields(type);
  type.Field("size", &BoxCollider::size);
}

}  // namespace engine
