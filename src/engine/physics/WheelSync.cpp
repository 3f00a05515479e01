#include "engine/physics/WheelSync.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.2831853f;

glm::vec3 ChassisAxis(const btRigidBody& chassis, int axis) {
  return ToGlm(chassis.getCenterOfMassTransform().getBasis().getColumn(axis));
}

}  // namespace

void WheelSync::FixMounts(BodySlot& body) {
  const Transform& self = body.rigidbody->transform();
  const glm::quat inverse = glm::inverse(self.rotation());
  for (WheelCollider* w : body.wheels) {
    if (w->hasMount_) continue;
    // Where the scene put the wheel is the top of its suspension.
    w->mount_ = self.InverseTransformPoint(w->transform().position());
    w->restRotation_ = inverse * w->transform().rotation();
    w->hasMount_ = true;
  }
}

void WheelSync::Update(BodySlot& body, btDynamicsWorld& world, float seconds) {
  body.wheelsSimulated = false;
  if (body.wheels.empty()) {
    body.vehicle.reset();
    return;
  }
  FixMounts(body);
  btRigidBody* chassis = body.body.get();
  // A held (kinematic) body is moved by the game, not by its wheels.
  if (body.rigidbody->isKinematic || chassis->getInvMass() <= 0.0f) return;
  const int count = static_cast<int>(body.wheels.size());
  if (!body.vehicle) body.vehicle = std::make_unique<BulletVehicle>(world);
  if (!body.vehicle->BuiltFor(chassis, count)) body.vehicle->Build(chassis, count);
  // A parked bus must still answer its controls and its suspension (lowered at a stop): Bullet
  // would put a resting body to sleep and then ignore the wheels' impulses.
  chassis->activate(true);
  SetUpWheels(body, seconds);
  body.vehicle->Update(seconds);
  body.wheelsSimulated = true;
  ReadContacts(body);
}

void WheelSync::SetUpWheels(BodySlot& body, float seconds) {
  btRaycastVehicle& raycast = *body.vehicle->raycast();
  const btRigidBody& chassis = *body.body;
  const float mass = 1.0f / chassis.getInvMass();
  const Transform& self = body.rigidbody->transform();
  // The chassis frame sits at the centre of mass, turned like the object.
  const glm::vec3 com = glm::inverse(self.rotation()) * (ToGlm(chassis.getCenterOfMassPosition()) - self.position());
  for (size_t i = 0; i < body.wheels.size(); ++i) {
    const WheelCollider& w = *body.wheels[i];
    const int index = static_cast<int>(i);
    btWheelInfo& info = raycast.getWheelInfo(index);
    const float travel = std::max(0.01f, w.suspensionDistance);
    const float radius = w.EffectiveRadius();
    info.m_chassisConnectionPointCS = ToBt(w.mount_ - com);
    info.m_suspensionRestLength1 = travel;
    info.m_maxSuspensionTravelCm = travel * 100.0f;
    info.m_wheelsRadius = radius;
    // Bullet scales the spring and damper by the chassis mass.
    info.m_suspensionStiffness = w.spring / mass;
    info.m_wheelsDampingCompression = w.damper / mass;
    info.m_wheelsDampingRelaxation = w.damper / mass;
    info.m_frictionSlip = w.EffectiveGrip();
    info.m_rollInfluence = w.rollInfluence;
    info.m_maxSuspensionForce = w.maxSuspensionForce;
    // Bullet pushes a driven wheel whatever its brake, so a braked wheel takes no drive; it takes
    // the drive as a force at the road and the brake as an impulse per step.
    const bool braked = w.brakeTorque > 0.0f;
    raycast.applyEngineForce(braked ? 0.0f : w.motorTorque / radius, index);
    raycast.setBrake(braked ? w.brakeTorque / radius * seconds : 0.0f, index);
    raycast.setSteeringValue(glm::radians(w.steerAngle), index);
  }
}

void WheelSync::ReadContacts(BodySlot& body) {
  const btRaycastVehicle& raycast = *body.vehicle->raycast();
  for (size_t i = 0; i < body.wheels.size(); ++i) {
    WheelCollider& w = *body.wheels[i];
    const btWheelInfo& info = raycast.getWheelInfo(static_cast<int>(i));
    const btWheelInfo::RaycastInfo& ray = info.m_raycastInfo;
    w.isGrounded = ray.m_isInContact;
    w.compression = std::max(0.0f, info.getSuspensionRestLength() - ray.m_suspensionLength);
    w.suspensionForce = w.isGrounded ? std::min(info.m_wheelsSuspensionForce, info.m_maxSuspensionForce) : 0.0f;
    w.contactPoint = ToGlm(ray.m_contactPointWS);
    w.contactNormal = w.isGrounded ? ToGlm(ray.m_contactNormalWS) : glm::vec3(0.0f, 1.0f, 0.0f);
    w.hitCollider = w.isGrounded ? body.vehicle->HitOf(static_cast<int>(i)) : nullptr;
    w.suspensionLength_ = ray.m_suspensionLength;
  }
}

void WheelSync::ReadSpin(BodySlot& body, float seconds) {
  if (!body.wheelsSimulated || !body.vehicle) return;
  const btRigidBody& chassis = *body.body;
  const btRaycastVehicle& raycast = *body.vehicle->raycast();
  const btVector3 com = chassis.getCenterOfMassPosition();
  const glm::vec3 forward = ChassisAxis(chassis, 2);
  const glm::vec3 right = ChassisAxis(chassis, 0);
  const size_t count = std::min(body.wheels.size(), static_cast<size_t>(raycast.getNumWheels()));
  for (size_t i = 0; i < count; ++i) {
    WheelCollider& w = *body.wheels[i];
    const btWheelInfo::RaycastInfo& ray = raycast.getWheelInfo(static_cast<int>(i)).m_raycastInfo;
    if (w.isGrounded) {
      // The tyre rolls with the road under it.
      const float a = glm::radians(w.steerAngle);
      const glm::vec3 heading = forward * std::cos(a) + right * std::sin(a);
      const float along = glm::dot(ToGlm(chassis.getVelocityInLocalPoint(ray.m_contactPointWS - com)), heading);
      w.spinSpeed_ = along / w.EffectiveRadius();
    } else {
      w.spinSpeed_ *= 0.99f;
    }
    w.spin_ = std::fmod(w.spin_ + w.spinSpeed_ * seconds, kTwoPi);
    w.rpm = w.spinSpeed_ * 60.0f / kTwoPi;
  }
}

}  // namespace engine
