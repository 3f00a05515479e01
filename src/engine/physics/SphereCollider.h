#pragma once
// A sphere collider; a non-uniform scale uses its largest axis.

#include "engine/physics/Collider.h"

namespace engine {

class Registry;

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;  // local metres

  ColliderShape shape() const override;

  static void Register(Registry& registry);
};

}  // namespace engine
