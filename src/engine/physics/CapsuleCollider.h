#pragma once
// A capsule collider (people, poles): `height` runs end to end along `direction`, caps included;
// a height below twice the radius gives a sphere.

#include "engine/physics/Collider.h"

namespace engine {

class Registry;

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;  // local metres
  float height = 2.0f;  // local metres, caps included
  int direction = 1;    // 0 = X, 1 = Y, 2 = Z

  ColliderShape shape() const override;

  static void Register(Registry& registry);
};

}  // namespace engine
