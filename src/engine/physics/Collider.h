#pragma once
// The base of every collider. A collider with no rigidbody on its object or an ancestor is static
// geometry (it follows its transform if a script moves it); the non-trigger colliders under a
// rigidbody together form that body's shape. A trigger never blocks anything: it reports
// OnTriggerEnter / Stay / Exit to the components of both objects instead.
//
// Which trigger pairs report: a trigger against anything attached to a rigidbody (dynamic or
// kinematic), and a trigger against another trigger even when neither has a rigidbody (a zone
// moved by a script into another zone). A trigger without a rigidbody does not report static,
// non-trigger geometry: zones sit on the road and would otherwise touch it forever.

#include <concepts>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsHandle.h"

namespace engine {

class Registry;
template <class T>
class TypeBuilder;

class Rigidbody;

class Collider : public Component {
 public:
  bool isTrigger = false;
  glm::vec3 center{0.0f};  // local metres, scaled with the transform

  // The rigidbody this collider moves with: the nearest active one on its object or an ancestor.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape (metres).
  Bounds bounds() const;
  // The shape in local terms; the physics world rebuilds its copy when this changes.
  virtual ColliderShape shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The fields every collider shares, for the registration of each collider type.
  template <std::derived_from<Collider> T>
  static void Fields(TypeBuilder<T>& type) {
    type.Field("isTrigger", static_cast<bool T::*>(&Collider::isTrigger))
        .Field("center", static_cast<glm::vec3 T::*>(&Collider::center));
  }

 private:
  friend class BulletWorld;
  PhysicsHandle<ColliderSlot> slot_;
};

}  // namespace engine
