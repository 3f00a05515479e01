#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/EngineComponents.h"

namespace engine {

namespace {

// The fields every collider shares; they live in Collider, the registry wants them as T's.
template <class T>
TypeBuilder<T> AddCollider(Registry& registry, const char* name) {
  TypeBuilder<T> type = registry.Add<T>(name);
  type.Field("isTrigger", static_cast<bool T::*>(&Collider::isTrigger))
      .Field("center", static_cast<glm::vec3 T::*>(&Collider::center));
  return type;
}

}  // namespace

void RegisterPhysicsComponents(Registry& registry) {
  AddCollider<BoxCollider>(registry, "BoxCollider").Field("size", &BoxCollider::size);
  AddCollider<SphereCollider>(registry, "SphereCollider").Field("radius", &SphereCollider::radius);
  AddCollider<CapsuleCollider>(registry, "CapsuleCollider")
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
  AddCollider<MeshCollider>(registry, "MeshCollider")
      .Field("convex", &MeshCollider::convex)
      .Field("sharedMesh", &MeshCollider::sharedMesh);
  registry.Add<Rigidbody>("Rigidbody")
      .Field("mass", &Rigidbody::mass)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("constraints", &Rigidbody::constraints)
      .Op("Sleep", &Rigidbody::Sleep)
      .Op("WakeUp", &Rigidbody::WakeUp);
}

}  // namespace engine
