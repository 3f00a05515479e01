#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace engine {

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius;
  s.height = height;
  s.direction = std::clamp(direction, 0, 2);
  return s;
}

}  // namespace engine
