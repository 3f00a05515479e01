/*
 * Drives a btRigidBody through the slot that links this component to the physics world. While no
 * body exists, velocities are kept in members, force calls do nothing, and the getters answer from
 * the members and the transform. Once there is one, Bullet's values are the ones read and written,
 * and velocity and force calls also wake it. Enabling the component asks the world to add its
 * body; disabling or destroying it asks for removal.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Null in two cases: the component has no slot, or it has one whose body is not built. Callers
// must handle null even while the component is enabled.
btRigidBody* Simulated(const PhysicsHandle<BodySlot>& slot) { return slot.get() ? slot.get()->body.get() : nullptr; }

// Forces only move bodies that physics moves.
btRigidBody* Pushable(const PhysicsHandle<BodySlot>& slot, bool kinematic) {
  btRigidBody* body = Simulated(slot);
  // Both flags are tested because isKinematic can change before the Bullet body is updated to
  // match. Bullet's own test also rules out bodies of zero mass, so the divisions by getInvMass in
  // the force methods never meet a zero.
  return body != nullptr && !kinematic && !body->isStaticOrKinematicObject() ? body : nullptr;
}

}  // namespace

glm::vec3 Rigidbody::velocity() const {
  const btRigidBody* body = Simulated(slot_);
  return body ? ToGlm(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  btRigidBody* body = Simulated(slot_);
  if (body == nullptr) {
    velocity_ = v;
    return;
  }
  // The linear factor holds one multiplier per axis, so a frozen axis stays still: with factor (1,
  // 0, 1), a velocity of (2, 3, 4) becomes (2, 0, 4).
  body->setLinearVelocity(ToBt(v) * body->getLinearFactor());
  body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  const btRigidBody* body = Simulated(slot_);
  return body ? ToGlm(body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  btRigidBody* body = Simulated(slot_);
  if (body == nullptr) {
    angularVelocity_ = w;
    return;
  }
  body->setAngularVelocity(ToBt(w) * body->getAngularFactor());
  body->activate(true);
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
  const btRigidBody* body = Simulated(slot_);
  // Velocity of the centre of mass plus spin cross arm: spinning at (0, 1, 0) rad/s, a point 2 m
  // along x from the centre adds (0, 0, -2) m/s.
  if (body == nullptr) return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
  // Despite its name, the Bullet call takes the offset from the centre of mass in world axes, so
  // the point is not rotated into the body's frame.
  return ToGlm(body->getVelocityInLocalPoint(ToBt(worldPoint) - body->getCenterOfMassPosition()));
}

glm::vec3 Rigidbody::centerOfMass() const {
  if (centerOfMass_) return *centerOfMass_;
  const BodySlot* slot = slot_.get();
  if (slot == nullptr) return glm::vec3(0.0f);
  const glm::vec3 scale = transform().lossyScale();
  const glm::vec3& offset = slot->comOffset;
  // The stored offset is in metres with scale included, so it is divided back into unscaled local
  // units: 1 m at scale 2 gives 0.5. An axis scaled to zero gives 0 instead of a division by zero.
  return glm::vec3(scale.x != 0 ? offset.x / scale.x : 0.0f, scale.y != 0 ? offset.y / scale.y : 0.0f,
                   scale.z != 0 ? offset.z / scale.z : 0.0f);
}

// Only records the value; the Bullet body is not touched here. Until it is updated, centerOfMass
// returns the new point while worldCenterOfMass still reads the body's old one.
void Rigidbody::SetCenterOfMass(const glm::vec3& local) { centerOfMass_ = local; }
void Rigidbody::ResetCenterOfMass() { centerOfMass_.reset(); }

glm::vec3 Rigidbody::worldCenterOfMass() const {
  const btRigidBody* body = Simulated(slot_);
  return body ? ToGlm(body->getCenterOfMassPosition()) : transform().TransformPoint(centerOfMass());
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  btRigidBody* body = Pushable(slot_, isKinematic);
  if (body == nullptr) return;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: body->applyCentralForce(f); break;
    // Turns an acceleration into a force by multiplying by the mass: 3 m/s^2 on a 2 kg body
    // (inverse mass 0.5) becomes 6 N.
    case ForceMode::Acceleration: body->applyCentralForce(f / body->getInvMass()); break;
    case ForceMode::Impulse: body->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange:
      // Added straight to the velocity, so mass plays no part; the factor must be applied by hand
      // to keep frozen axes still.
      body->setLinearVelocity(body->getLinearVelocity() + f * body->getLinearFactor());
      break;
  }
  body->activate(true);
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) {
  // Only the rotation is applied, so the object's scale does not change the strength of the force.
  AddForce(transform().rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
  btRigidBody* body = Pushable(slot_, isKinematic);
  if (body == nullptr) return;
  const btVector3 f = ToBt(force);
  // Bullet expects the arm from the centre of mass, in world axes. A zero arm gives a pure push; a
  // longer one adds torque.
  const btVector3 arm = ToBt(worldPoint) - body->getCenterOfMassPosition();
  const btScalar bodyMass = 1.0f / body->getInvMass();
  switch (mode) {
    case ForceMode::Force: body->applyForce(f, arm); break;
    case ForceMode::Acceleration: body->applyForce(f * bodyMass, arm); break;
    case ForceMode::Impulse: body->applyImpulse(f, arm); break;
    // Scaling by mass makes the linear change equal the given vector, but the spin it causes still
    // depends on the body's inertia.
    case ForceMode::VelocityChange: body->applyImpulse(f * bodyMass, arm); break;
  }
  body->activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  btRigidBody* body = Pushable(slot_, isKinematic);
  if (body == nullptr) return;
  const btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: body->applyTorque(t); break;
    // An angular acceleration whatever the inertia: the torque that gives it.
    case ForceMode::Acceleration: body->applyTorque(body->getInvInertiaTensorWorld().inverse() * t); break;
    case ForceMode::Impulse: body->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange:
      body->setAngularVelocity(body->getAngularVelocity() + t * body->getAngularFactor());
      break;
  }
  body->activate(true);
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) {
  AddTorque(transform().rotation() * torque, mode);
}

void Rigidbody::MovePosition(const glm::vec3& worldPosition) {
  if (slot_.get() == nullptr) {
    transform().SetPosition(worldPosition);
    return;
  }
  // With a slot, the target is only stored and the transform stays where it is; a second call
  // before the target is used replaces the first.
  movePosition_ = worldPosition;
}

void Rigidbody::MoveRotation(const glm::quat& worldRotation) {
  if (slot_.get() == nullptr) {
    transform().SetRotation(worldRotation);
    return;
  }
  moveRotation_ = worldRotation;
}

void Rigidbody::Sleep() {
  btRigidBody* body = Pushable(slot_, isKinematic);
  if (body == nullptr) return;
  body->setLinearVelocity(btVector3(0, 0, 0));
  body->setAngularVelocity(btVector3(0, 0, 0));
  // The velocities are zeroed first, since changing the activation state leaves them alone and the
  // body would carry on with its old motion when woken.
  body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (btRigidBody* body = Simulated(slot_)) body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  const btRigidBody* body = Simulated(slot_);
  // Without a Bullet body the answer is false, the same as for an awake one.
  return body != nullptr && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::OnEnable() { engine().physics().bullet().AddBody(*this); }
void Rigidbody::OnDisable() { engine().physics().bullet().RemoveBody(*this); }
void Rigidbody::OnDestroy() { engine().physics().bullet().RemoveBody(*this); }

void Rigidbody::Register(Registry& registry) {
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
