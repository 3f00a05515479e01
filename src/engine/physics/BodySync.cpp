#include "engine/physics/BodySync.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Bodies below these speeds (m/s, rad/s) for two seconds fall asleep; lower than Bullet's
// defaults so a bus creeping to a stop is not frozen mid-way.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
constexpr float kMinMass = 1e-4f;  // kg

btVector3 AxisFactors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
  return btVector3(HasFlag(c, x) ? 0.0f : 1.0f, HasFlag(c, y) ? 0.0f : 1.0f, HasFlag(c, z) ? 0.0f : 1.0f);
}

// Our drag removes drag * step of the velocity each step; Bullet's damping d keeps (1 - d)^step.
btScalar BulletDamping(float drag, float step) {
  if (drag <= 0.0f || step <= 0.0f) return 0.0f;
  const float keep = std::max(0.0f, 1.0f - drag * step);
  return 1.0f - std::pow(keep, 1.0f / step);
}

}  // namespace

BodySettings BodySync::BuildSettingsOf(const Rigidbody& rb) {
  return BodySettings{std::max(rb.mass, kMinMass), rb.isKinematic, rb.centerOfMass_};
}

MotionSettings BodySync::MotionSettingsOf(const Rigidbody& rb, const glm::vec3& worldGravity, float step) {
  return MotionSettings{rb.useGravity, worldGravity, rb.drag, rb.angularDrag, step, rb.constraints};
}

Pose BodySync::PartPose(const BodySlot& body, const ColliderSlot& part) {
  const Collider& c = *part.collider;
  const Transform& owner = body.rigidbody->transform();
  if (&c.transform() == &owner) return Pose{owner.lossyScale() * c.center, glm::quat(1, 0, 0, 0)};
  const Pose frame = ObjectPose(owner);
  const Pose world = ShapePose(c);
  const glm::quat inverse = glm::inverse(frame.rotation);
  return Pose{inverse * (world.position - frame.position), glm::normalize(inverse * world.rotation)};
}

btTransform BodySync::BodyTransform(const Pose& objectPose, const glm::vec3& comOffset) {
  return btTransform(ToBt(objectPose.rotation), ToBt(objectPose.position + objectPose.rotation * comOffset));
}

void BodySync::Build(BodySlot& b) {
  Rigidbody& rb = *b.rigidbody;
  const BodySettings settings = BuildSettingsOf(rb);
  const glm::vec3 scale = rb.transform().lossyScale();

  // Centre of mass: as set, or the colliders' centres weighed by their volumes.
  glm::vec3 weighted(0.0f);
  float volume = 0.0f;
  for (ColliderSlot* part : b.parts) {
    if (!part->shape) continue;
    part->pose = PartPose(b, *part);
    const float v = std::max(ShapeVolume(part->builtFrom, part->builtScale), 1e-9f);
    weighted += part->pose.position * v;
    volume += v;
  }
  if (settings.centerOfMass)
    b.comOffset = scale * *settings.centerOfMass;
  else
    b.comOffset = volume > 0.0f ? weighted / volume : glm::vec3(0.0f);

  auto compound = std::make_unique<btCompoundShape>();
  b.children.clear();
  for (ColliderSlot* part : b.parts) {
    if (!part->shape) continue;
    compound->addChildShape(ToBt(Pose{part->pose.position - b.comOffset, part->pose.rotation}),
                            part->shape.shape.get());
    b.children.push_back(part);
  }
  b.body->setCollisionShape(compound.get());
  b.compound = std::move(compound);  // the old one goes only now that the body no longer uses it

  int flags =
      b.body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (b.children.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (settings.kinematic) {
    b.body->setMassProps(0.0f, btVector3(0, 0, 0));
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    btVector3 inertia(0, 0, 0);
    if (b.children.empty()) {
      // A body without colliders still turns like a ball of half a metre.
      const float i = 0.4f * settings.mass * 0.25f;
      inertia.setValue(i, i, i);
    } else {
      b.compound->calculateLocalInertia(settings.mass, inertia);
    }
    b.body->setMassProps(settings.mass, inertia);
  }
  b.body->setCollisionFlags(flags);  // after setMassProps, which marks massless bodies static
  b.body->updateInertiaTensor();

  const btTransform placed = BodyTransform(ObjectPose(rb.transform()), b.comOffset);
  b.body->setWorldTransform(placed);
  b.body->setInterpolationWorldTransform(placed);
  b.written = ObjectPose(rb.transform());

  // Fast, thin bodies would pass through a kerb in one step: sweep them when they move more
  // than half their thinnest size in a step.
  btVector3 lo, hi;
  b.compound->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 size = hi - lo;
  const float thinnest = b.children.empty() ? 0.0f : static_cast<float>(size[size.minAxis()]);
  b.body->setCcdMotionThreshold(thinnest > 0.0f ? 0.5f * thinnest : 0.0f);
  b.body->setCcdSweptSphereRadius(0.2f * thinnest);
  b.body->setSleepingThresholds(kSleepLinear, kSleepAngular);

  b.built = settings;
  b.dirty = false;
  b.partsMoved = false;
  b.motionApplied = false;
}

void BodySync::ApplyMotion(BodySlot& b, const MotionSettings& m) {
  btRigidBody& body = *b.body;
  using RC = RigidbodyConstraints;
  const btVector3 linear = AxisFactors(m.constraints, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ);
  const btVector3 angular = AxisFactors(m.constraints, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ);
  body.setLinearFactor(linear);
  body.setAngularFactor(angular);
  // A frozen axis also keeps no speed it had before.
  body.setLinearVelocity(body.getLinearVelocity() * linear);
  body.setAngularVelocity(body.getAngularVelocity() * angular);
  body.setDamping(BulletDamping(m.drag, m.step), BulletDamping(m.angularDrag, m.step));
  if (m.gravity) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBt(m.worldGravity));
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  b.motion = m;
  b.motionApplied = true;
}

void BodySync::UpdateChildren(BodySlot& b) {
  for (size_t i = 0; i < b.children.size(); ++i) {
    const Pose& p = b.children[i]->pose;
    b.compound->updateChildTransform(static_cast<int>(i), ToBt(Pose{p.position - b.comOffset, p.rotation}), false);
  }
  b.compound->recalculateLocalAabb();
  b.partsMoved = false;
}

void BodySync::ApplyMoves(BodySlot& b) {
  Rigidbody& rb = *b.rigidbody;
  if (rb.movePosition_) rb.transform().SetPosition(*rb.movePosition_);
  if (rb.moveRotation_) rb.transform().SetRotation(*rb.moveRotation_);
  rb.movePosition_.reset();
  rb.moveRotation_.reset();
}

void BodySync::FollowTransform(BodySlot& b) {
  // Nothing moved the transform since its pose last went to Bullet or came back from it.
  const Transform& transform = b.rigidbody->transform();
  if (transform.changeCount() == b.seenMoves) return;
  b.seenMoves = transform.changeCount();
  const Pose now = ObjectPose(transform);
  if (b.built.kinematic) {
    // Bullet works out the kinematic body's velocity from where it was to where it is now.
    b.body->setWorldTransform(BodyTransform(now, b.comOffset));
    return;
  }
  if (now == b.written) return;
  const btTransform placed = BodyTransform(now, b.comOffset);
  b.body->setWorldTransform(placed);
  b.body->setInterpolationWorldTransform(placed);
  b.body->activate(true);
  b.written = now;
}

void BodySync::WriteBack(BodySlot& b) {
  if (b.built.kinematic || !b.body->isActive()) return;
  const btTransform& t = b.body->getWorldTransform();
  const glm::quat rotation = glm::normalize(ToGlm(t.getRotation()));
  Transform& transform = b.rigidbody->transform();
  transform.SetRotation(rotation);
  transform.SetPosition(ToGlm(t.getOrigin()) - rotation * b.comOffset);
  b.written = ObjectPose(transform);
  b.seenMoves = transform.changeCount();
}

void BodySync::ApplyStoredVelocity(BodySlot& b) {
  Rigidbody& rb = *b.rigidbody;
  b.body->setLinearVelocity(ToBt(rb.velocity_) * b.body->getLinearFactor());
  b.body->setAngularVelocity(ToBt(rb.angularVelocity_) * b.body->getAngularFactor());
}

void BodySync::ForgetStoredVelocity(Rigidbody& rb) {
  rb.velocity_ = glm::vec3(0.0f);
  rb.angularVelocity_ = glm::vec3(0.0f);
}

}  // namespace engine
