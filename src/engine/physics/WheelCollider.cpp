/*
 * Derives a wheel's radius, grip and pose from its fields and the state WheelSync writes. The pose
 * is built in the body object's space, then carried to world space by the attached body's
 * transform. That body is found by walking up the parents and cached against the world's version.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

float WheelCollider::EffectiveRadius() const {
  // The floor keeps WheelSync's divisions by a flat tyre's radius bounded: 0.15 less 0.12 gives
  // 0.05, not 0.03.
  return deflated ? std::max(0.05f, radius - deflatedRadiusLoss) : radius;
}

float WheelCollider::EffectiveGrip() const { return grip * (deflated ? deflatedGrip : 1.0f); }

Rigidbody* WheelCollider::attachedRigidbody() const {
  const std::uint64_t version = world().version();
  // A found body whose Ref has since gone empty forces a new search even at the same version; a
  // remembered miss is reused.
  if (attachedAt_ == version && !(attachedFound_ && !attached_)) return attached_.Get();
  Rigidbody* found = nullptr;
  for (const Transform* t = &transform(); t != nullptr && found == nullptr; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb != nullptr && rb->isActiveAndEnabled()) {
        found = rb;
        break;
      }
  attached_ = Ref<Rigidbody>(found);
  attachedFound_ = found != nullptr;
  attachedAt_ = version;
  return found;
}

glm::vec3 WheelCollider::localPosition() const { return mount_ - glm::vec3(0.0f, suspensionLength_, 0.0f); }

glm::quat WheelCollider::localRotation() const {
  // Applied right to left: spin about the axle, then steering, then the rest rotation, so steering
  // turns the axle too.
  return restRotation_ * glm::angleAxis(glm::radians(steerAngle), glm::vec3(0, 1, 0)) *
         glm::angleAxis(spin_, glm::vec3(1, 0, 0));
}

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
  const Rigidbody* body = attachedRigidbody();
  const Transform& frame = body != nullptr ? body->transform() : transform();
  position = frame.position() + frame.rotation() * localPosition();
  rotation = frame.rotation() * localRotation();
}

void WheelCollider::OnEnable() { engine().physics().bullet().AddWheel(*this); }
void WheelCollider::OnDisable() { engine().physics().bullet().RemoveWheel(*this); }
void WheelCollider::OnDestroy() { engine().physics().bullet().RemoveWheel(*this); }

void WheelCollider::Register(Registry& registry) { Fields(registry.Add<WheelCollider>("WheelCollider")); }

}  // namespace engine
