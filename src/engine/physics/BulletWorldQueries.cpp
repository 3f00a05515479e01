// The physics world's queries: rays and overlaps, filtered by layer and by trigger.

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletWorld.h"

namespace engine {

namespace {

// Rays longer than this (metres) are cut: no level is that big, and Bullet's ray maths likes
// finite ends.
constexpr float kLongestRay = 100000.0f;

// The range test comes first because shifting by a negative count or by 32 and more is undefined;
// an object on such a layer never matches. With a mask of 5 (binary 101), layers 0 and 2 pass and
// layer 1 does not.
bool LayerAllowed(const Collider& c, int layerMask) {
  const int layer = c.gameObject().layer();
  return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

// Whether an object may be hit at all; a body's colliders are checked one by one when hit.
bool MayHit(const btCollisionObject* object, int layerMask, bool includeTriggers) {
  const PhysicsOwner* owner = OwnerOf(object);
  if (owner == nullptr) return false;
  // A body's colliders may lie on different layers, so the body is let through here whatever the
  // mask, and addSingleResult checks the layer once it knows which child was hit.
  if (owner->body != nullptr) return true;
  const ColliderSlot* slot = owner->collider;
  if (slot->role == SlotRole::Trigger && !includeTriggers) return false;
  return LayerAllowed(*slot->collider, layerMask);
}

struct ClosestHit : btCollisionWorld::RayResultCallback {
  ClosestHit(int layerMask, bool includeTriggers) : layerMask_(layerMask), includeTriggers_(includeTriggers) {}

  // Replaces Bullet's own group and mask test, so what a query can hit depends on the owner
  // record, the game layer and the trigger flag alone.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return MayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask_, includeTriggers_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // A compound's child reports its index as the triangle index with no shape part.
    int child = -1;
    if (r.m_localShapeInfo != nullptr && r.m_localShapeInfo->m_shapePart == -1)
      child = r.m_localShapeInfo->m_triangleIndex;
    ColliderSlot* slot = SlotOf(r.m_collisionObject, child);
    // Returning the old fraction leaves the ray as long as it was, so a collider on a filtered
    // layer does not hide one behind it.
    if (slot == nullptr || !LayerAllowed(*slot->collider, layerMask_)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    hit = slot;
    // Bullet may hand over the normal in the object's own axes. Only the rotation is applied then,
    // since a direction must not pick up the object's position.
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }

  ColliderSlot* hit = nullptr;
  btVector3 normal{0, 0, 0};
  int layerMask_;
  bool includeTriggers_;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
  Overlaps(const btCollisionObject* probe, int layerMask, bool includeTriggers)
      : probe_(probe), layerMask_(layerMask), includeTriggers_(includeTriggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return MayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask_, includeTriggers_);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Closest-point tests also report shapes a little apart.
    if (point.getDistance() > 0) return 0;
    const bool firstIsProbe = w0->getCollisionObject() == probe_;
    const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
    ColliderSlot* slot = SlotOf(other->getCollisionObject(), firstIsProbe ? index1 : index0);
    if (slot == nullptr || !LayerAllowed(*slot->collider, layerMask_)) return 0;
    // One collider can give several contact points, but the caller gets it once.
    if (std::find(found.begin(), found.end(), slot->collider) == found.end()) found.push_back(slot->collider);
    return 0;
  }

  std::vector<Collider*> found;
  const btCollisionObject* probe_;
  int layerMask_;
  bool includeTriggers_;
};

}  // namespace

bool BulletWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                          int layerMask, bool includeTriggers) {
  const float length = glm::length(direction);
  // Written as a negated "greater than" so that NaN is refused along with zero and negative
  // values; a plain "less or equal" test would let NaN through. `hit` is left untouched when the
  // result is false.
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return false;
  SyncIfDirty();
  const glm::vec3 unit = direction / length;
  // The hit fraction is a share of this cut length, not of maxDistance, so the distance below must
  // use the same value: a reach of 50 and a fraction of 0.25 give 12.5 metres.
  const float reach = std::min(maxDistance, kLongestRay);
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + unit * reach);
  ClosestHit callback(layerMask, includeTriggers);
  dynamics_->rayTest(from, to, callback);
  if (callback.hit == nullptr) return false;
  hit.collider = callback.hit->collider;
  // Static colliders and triggers report no rigidbody, even for a trigger that rides on one.
  hit.rigidbody = callback.hit->role == SlotRole::Part ? callback.hit->body->rigidbody : nullptr;
  hit.distance = static_cast<float>(callback.m_closestHitFraction) * reach;
  hit.point = origin + unit * hit.distance;
  hit.normal = glm::normalize(ToGlm(callback.normal));
  return true;
}

std::vector<Collider*> BulletWorld::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                                  bool includeTriggers) {
  if (!(radius > 0.0f)) return {};
  SyncIfDirty();
  btSphereShape sphere(radius);
  // The probe lives on the stack and is never added to the world, so nothing has to be removed
  // afterwards and it cannot find itself.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  Overlaps callback(&probe, layerMask, includeTriggers);
  dynamics_->contactTest(&probe, callback);
  return callback.found;
}

}  // namespace engine
