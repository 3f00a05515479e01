#include "engine/physics/BulletVehicle.h"

#include <algorithm>
#include <vector>

#include "engine/physics/PhysicsSlots.h"

namespace engine {

namespace {

// Every object whose bounding box the ray crosses (Bullet's broadphase walk).
struct Crossed : btBroadphaseRayCallback {
  Crossed(const btVector3& from, const btVector3& to) {
    btVector3 direction = to - from;
    direction.normalize();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == 0.0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0 ? 1u : 0u;
    }
    m_lambda_max = direction.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<const btCollisionObject*> objects;
};

struct Hit {
  btScalar fraction = 2.0;
  btVector3 normal{0, 1, 0};
  int child = -1;  // the compound child met, for a rigid body
};

// Bullet's closest-hit ray, also noting which child of a compound it met (the collider).
struct ClosestChild : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // A compound's child reports its index as the triangle index with no shape part.
    if (r.m_localShapeInfo != nullptr && r.m_localShapeInfo->m_shapePart == -1)
      child = r.m_localShapeInfo->m_triangleIndex;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  int child = -1;
};

// The ray against a box, exactly (slabs in the box's frame). Bullet's general convex ray test
// loses centimetres on the large ground slabs levels are made of.
bool RayBox(const btVector3& from, const btVector3& to, const btBoxShape& box, const btTransform& pose, Hit& hit) {
  const btTransform inverse = pose.inverse();
  const btVector3 a = inverse * from;
  const btVector3 d = inverse * to - a;
  const btVector3 half = box.getHalfExtentsWithMargin();
  btScalar enter = 0.0, leave = 1.0;
  int axis = -1;
  btScalar side = 0.0;
  for (int i = 0; i < 3; ++i) {
    if (btFabs(d[i]) < SIMD_EPSILON) {
      if (a[i] < -half[i] || a[i] > half[i]) return false;
      continue;
    }
    btScalar t0 = (-half[i] - a[i]) / d[i];
    btScalar t1 = (half[i] - a[i]) / d[i];
    btScalar s = -1.0;
    if (t0 > t1) {
      std::swap(t0, t1);
      s = 1.0;
    }
    if (t0 > enter) {
      enter = t0;
      axis = i;
      side = s;
    }
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  if (axis < 0) return false;  // starts inside: no surface to stand on along this ray
  btVector3 n(0, 0, 0);
  n[axis] = side;
  hit.fraction = enter;
  hit.normal = pose.getBasis() * n;
  return true;
}

// Any other shape, through Bullet's single-object ray test.
bool RayShape(const btVector3& from, const btVector3& to, const btCollisionObject& object, Hit& hit) {
  ClosestChild ray(from, to);
  ray.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), const_cast<btCollisionObject*>(&object),
                                  object.getCollisionShape(), object.getWorldTransform(), ray);
  if (!ray.hasHit()) return false;
  hit.fraction = ray.m_closestHitFraction;
  hit.normal = ray.m_hitNormalWorld;
  hit.child = ray.child;
  return true;
}

}  // namespace

WheelRaycaster::WheelRaycaster(btDynamicsWorld& world, const btCollisionObject* self)
    : world_(world), self_(self), ground_(0.0, nullptr, nullptr) {}

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  Crossed crossed(from, to);
  world_.getBroadphase()->rayTest(from, to, crossed);
  Hit best;
  const btCollisionObject* bestObject = nullptr;
  for (const btCollisionObject* object : crossed.objects) {
    // Solid things only: not the vehicle itself, not trigger volumes.
    if (object == self_ || !object->hasContactResponse()) continue;
    Hit hit;
    const btCollisionShape* shape = object->getCollisionShape();
    const bool found = shape->getShapeType() == BOX_SHAPE_PROXYTYPE
                           ? RayBox(from, to, *static_cast<const btBoxShape*>(shape), object->getWorldTransform(), hit)
                           : RayShape(from, to, *object, hit);
    if (found && hit.fraction < best.fraction) {
      best = hit;
      bestObject = object;
    }
  }
  hits_.push_back(bestObject != nullptr ? ColliderOf(bestObject, best.child) : nullptr);
  if (bestObject == nullptr) return nullptr;
  result.m_hitPointInWorld = from.lerp(to, best.fraction);
  result.m_hitNormalInWorld = best.normal.fuzzyZero() ? btVector3(0, 1, 0) : best.normal.normalized();
  result.m_distFraction = best.fraction;
  // The tyre friction treats what it stands on as a rigid body; static geometry is not one.
  auto* body = const_cast<btRigidBody*>(btRigidBody::upcast(bestObject));
  return body != nullptr ? static_cast<void*>(body) : static_cast<void*>(&ground_);
}

Collider* WheelRaycaster::HitOf(int wheel) const {
  return wheel >= 0 && static_cast<size_t>(wheel) < hits_.size() ? hits_[static_cast<size_t>(wheel)] : nullptr;
}

BulletVehicle::BulletVehicle(btDynamicsWorld& world) : world_(world) {}

BulletVehicle::~BulletVehicle() = default;

bool BulletVehicle::BuiltFor(const btRigidBody* chassis, int wheelCount) const {
  return vehicle_ && chassis_ == chassis && wheelCount_ == wheelCount;
}

void BulletVehicle::Build(btRigidBody* chassis, int wheelCount) {
  Clear();
  chassis_ = chassis;
  wheelCount_ = wheelCount;
  raycaster_ = std::make_unique<WheelRaycaster>(world_, chassis);
  vehicle_ = std::make_unique<btRaycastVehicle>(tuning_, chassis, raycaster_.get());
  // The engine's axes: right +X, up +Y, forward +Z.
  vehicle_->setCoordinateSystem(0, 1, 2);
  for (int i = 0; i < wheelCount; ++i)
    vehicle_->addWheel(btVector3(0, 0, 0), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.2f, 0.5f, tuning_, false);
}

void BulletVehicle::Update(float seconds) {
  raycaster_->BeginUpdate();
  vehicle_->updateVehicle(seconds);
}

void BulletVehicle::Clear() {
  vehicle_.reset();
  raycaster_.reset();
  chassis_ = nullptr;
  wheelCount_ = 0;
}

}  // namespace engine
