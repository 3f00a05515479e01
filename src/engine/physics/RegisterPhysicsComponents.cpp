/*
 * Hands one registry to the Register function of the box, sphere, capsule and mesh colliders, the
 * rigidbody and the wheel collider, in that order; each describes its own type.
 */
#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/EngineComponents.h"

namespace engine {

void RegisterPhysicsComponents(Registry& registry) {
  BoxCollider::Register(registry);
  SphereCollider::Register(registry);
  CapsuleCollider::Register(registry);
  MeshCollider::Register(registry);
  Rigidbody::Register(registry);
  WheelCollider::Register(registry);
}

}  // namespace engine
