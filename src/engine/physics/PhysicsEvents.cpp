/*
 * Turns the overlaps and contacts Bullet holds after a step into trigger and collision callbacks
 * on components. Detect stamps the pairs it finds with the step number, lists events for them and
 * drops pairs with an old stamp; Deliver then sends exits, enters, stays and collisions, in that
 * order. Trigger and collision pairs share one map keyed by the two slot ids. A pair is marked
 * `entered` when its first event goes out, and a trigger exit is listed only for a marked pair.
 * OnColliderRemoved ends the pairs of a collider that goes away between detections.
 */
#include "engine/physics/PhysicsEvents.h"

#include <algorithm>
#include <exception>
#include <string>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/Engine.h"
#include "engine/physics/BulletWorld.h"

namespace engine {

namespace {

// A new contact counts once the shapes are this close (metres) or the solver pushed them apart;
// Bullet also keeps points a little apart, which keep a contact going but do not start one.
constexpr float kTouching = 0.001f;
// Exits caused by callbacks may cause more; a loop of them stops after this many rounds.
constexpr int kMaxQueuedRounds = 16;

void AddOnce(std::vector<const ColliderSlot*>& out, const ColliderSlot* slot) {
  // Null is let in so that callers can pass on the result of SlotOf unchecked.
  if (slot != nullptr && std::find(out.begin(), out.end(), slot) == out.end()) out.push_back(slot);
}

// Collects the colliders on the other side of a trigger's contact test.
struct TouchedColliders : btCollisionWorld::ContactResultCallback {
  TouchedColliders(const btCollisionObject* self, std::vector<const ColliderSlot*>& out) : self_(self), out_(out) {}
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Closest-point tests also report shapes a little apart.
    if (point.getDistance() > 0) return 0;
    const bool firstIsSelf = w0->getCollisionObject() == self_;
    const btCollisionObjectWrapper* other = firstIsSelf ? w1 : w0;
    const int index = firstIsSelf ? index1 : index0;
    AddOnce(out_, SlotOf(other->getCollisionObject(), index));
    return 0;
  }
  const btCollisionObject* self_;
  std::vector<const ColliderSlot*>& out_;
};

// Whether two convex shapes overlap. GJK on their cores (the shapes less their margins) says
// whether the cores meet; if not, the shapes meet when the cores are closer than the margins.
// Cheaper than a contact test, which also works out how deep they overlap.
bool ConvexOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
  btVector3 guess = ta.getOrigin() - tb.getOrigin();
  // The guess is the direction GJK starts its search in. Shapes with the same origin would give a
  // zero vector, which has no direction, so the X axis stands in.
  if (guess.fuzzyZero()) guess.setValue(1, 0, 0);
  btGjkEpaSolver2::sResults result;
  // The distance is between the cores. With margins of 0.04 each, cores 0.05 apart overlap and
  // cores 0.1 apart do not.
  if (btGjkEpaSolver2::Distance(&a, ta, &b, tb, guess, result)) return result.distance < a.getMargin() + b.getMargin();
  // Distance also returns false when GJK fails to settle; that counts as no overlap.
  return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

// The colliders of `other` that a trigger's ghost overlaps: each child of a body's compound on
// its own, so the callback names the collider that was touched.
void CollectTouched(btCollisionWorld& world, btCollisionObject& ghost, btCollisionObject& other,
                    std::vector<const ColliderSlot*>& out) {
  const btCollisionShape& shape = *ghost.getCollisionShape();
  const btCollisionShape& otherShape = *other.getCollisionShape();
  if (shape.isConvex()) {
    const auto& convex = static_cast<const btConvexShape&>(shape);
    const btTransform& at = ghost.getWorldTransform();
    if (otherShape.isConvex()) {
      if (ConvexOverlap(convex, at, static_cast<const btConvexShape&>(otherShape), other.getWorldTransform()))
        AddOnce(out, SlotOf(&other));
      return;
    }
    if (otherShape.isCompound()) {
      const auto& compound = static_cast<const btCompoundShape&>(otherShape);
      btVector3 lo, hi;
      // The trigger's box is worked out once, and children whose boxes miss it skip the dearer GJK
      // test.
      shape.getAabb(at, lo, hi);
      bool allConvex = true;
      for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const btCollisionShape& child = *compound.getChildShape(i);
        if (!child.isConvex()) {
          allConvex = false;
          continue;
        }
        const btTransform ct = other.getWorldTransform() * compound.getChildTransform(i);
        btVector3 childLo, childHi;
        child.getAabb(ct, childLo, childHi);
        if (!TestAabbAgainstAabb2(lo, hi, childLo, childHi)) continue;
        if (ConvexOverlap(convex, at, static_cast<const btConvexShape&>(child), ct)) AddOnce(out, SlotOf(&other, i));
      }
      // If a child was not convex, the contact test below runs on the whole compound. It may find
      // the convex children again, and AddOnce drops those repeats.
      if (allConvex) return;
    }
  }
  // Triangle meshes: Bullet's own contact test.
  TouchedColliders callback(&ghost, out);
  world.contactPairTest(&ghost, &other, callback);
}

// Velocity of the collider's body at a world point, zero for a collider that is not part of a
// body. It uses the velocities saved before the step, because the solver has already changed the
// current ones. A body spinning at 2 rad/s about Y moves a point 3 m along X at 6 m/s towards -Z.
glm::vec3 PointVelocity(const ColliderSlot& slot, const glm::vec3& point) {
  const BodySlot* body = slot.role == SlotRole::Part ? slot.body : nullptr;
  if (body == nullptr) return glm::vec3(0.0f);
  const glm::vec3 arm = point - ToGlm(body->body->getCenterOfMassPosition());
  return body->preStepVelocity + glm::cross(body->preStepAngularVelocity, arm);
}

}  // namespace

PhysicsEvents::PhysicsEvents(BulletWorld& world) : world_(world) {}

PhysicsEvents::PairKey PhysicsEvents::KeyOf(const ColliderSlot& a, const ColliderSlot& b) {
  // The smaller id goes first, so a pair has the same key whichever side reports it: 7 with 3 and
  // 3 with 7 both give {3, 7}.
  return a.id < b.id ? PairKey{a.id, b.id} : PairKey{b.id, a.id};
}

void PhysicsEvents::Detect() {
  // The new number makes all stored stamps old at once. CollectEnded must therefore run last:
  // before the two detections it would end pairs that still touch.
  ++step_;
  DetectTriggers();
  DetectCollisions();
  CollectEnded();
}

void PhysicsEvents::DetectTriggers() {
  btDiscreteDynamicsWorld& dynamics = world_.dynamics();
  for (const auto& slot : world_.colliders()) {
    if (slot->role != SlotRole::Trigger || !slot->object) continue;
    auto* ghost = static_cast<btGhostObject*>(slot->object.get());
    // The ghost lists objects whose bounding boxes overlap its own, so each one still needs a test
    // of the real shapes.
    for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
      btCollisionObject* other = ghost->getOverlappingObject(i);
      const PhysicsOwner* owner = OwnerOf(other);
      if (owner == nullptr) continue;
      // Two triggers see each other; the one with the lower id does the test.
      if (owner->collider != nullptr && owner->collider->role == SlotRole::Trigger && owner->collider->id < slot->id)
        continue;
      touched_.clear();
      CollectTouched(dynamics, *ghost, *other, touched_);
      for (const ColliderSlot* touched : touched_) {
        if (touched == slot.get()) continue;
        if (slot->body != nullptr && touched->body == slot->body) continue;  // a body's trigger ignores the body
        TouchTrigger(*slot, *touched);
      }
    }
  }
}

void PhysicsEvents::TouchTrigger(const ColliderSlot& trigger, const ColliderSlot& other) {
  const PairKey key = KeyOf(trigger, other);
  auto [it, added] = pairs_.try_emplace(key);
  Pair& pair = it->second;
  // A pair already stamped in this step has its stay listed; going on would send it twice.
  if (!added && pair.seen == step_) return;
  pair.seen = step_;
  if (added) {
    // The pair keeps bare slot pointers, so OnColliderRemoved has to erase it before either slot
    // is freed.
    pair.a = &trigger;
    pair.b = &other;
    pair.trigger = true;
    enters_.push_back(Event(Kind::TriggerEnter, key, trigger.collider, other.collider));
  }
  // A new pair gets its stay in the same step as its enter. Deliver sends the enters first, so the
  // receiver sees them in that order.
  stays_.push_back(Event(Kind::TriggerStay, key, trigger.collider, other.collider));
}

void PhysicsEvents::DetectCollisions() {
  btDispatcher& dispatcher = *world_.dynamics().getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    const int count = manifold->getNumContacts();
    // Bullet can keep a manifold for two objects that are near each other but have no contact
    // points.
    if (count == 0) continue;
    const btCollisionObject* o0 = manifold->getBody0();
    const btCollisionObject* o1 = manifold->getBody1();
    if (!o0->hasContactResponse() || !o1->hasContactResponse()) continue;
    groups_.clear();
    // A manifold joins two Bullet objects; a compound body may touch with several colliders.
    for (int k = 0; k < count; ++k) {
      const btManifoldPoint& p = manifold->getContactPoint(k);
      ColliderSlot* a = SlotOf(o0, p.m_index0);
      ColliderSlot* b = SlotOf(o1, p.m_index1);
      if (a == nullptr || b == nullptr || a == b) continue;
      // Contacts are grouped by collider pair, so a body resting on the road with two of its
      // colliders makes two groups and can report two collisions.
      auto group =
          std::find_if(groups_.begin(), groups_.end(), [&](const ContactGroup& g) { return g.a == a && g.b == b; });
      if (group == groups_.end()) group = groups_.insert(groups_.end(), ContactGroup{a, b, false, {}});
      // One touching point is enough for the group. The impulse test catches a hit where the
      // solver has already driven the shapes further apart than kTouching.
      group->touching = group->touching || p.getDistance() <= kTouching || p.getAppliedImpulse() > 0;
      const glm::vec3 point = ToGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
      // Bullet's normal points from the second object towards the first, which is the receiver's
      // view for side a; DeliverOne turns it round for side b.
      group->contacts.push_back(ContactPoint{point, ToGlm(p.m_normalWorldOnB), static_cast<float>(p.getDistance())});
    }
    for (ContactGroup& group : groups_) TouchCollision(group);
  }
}

void PhysicsEvents::TouchCollision(ContactGroup& group) {
  const PairKey key = KeyOf(*group.a, *group.b);
  auto existing = pairs_.find(key);
  if (existing != pairs_.end()) {
    // Any contact point keeps a known pair alive, even one a little apart. A ball trembling just
    // above the ground thus reports one collision, not a new one each time it touches.
    existing->second.seen = step_;
    return;
  }
  // A group that is only near is not stored, so it can still start a collision in a later step.
  if (!group.touching) return;
  Pair& pair = pairs_[key];
  pair.a = group.a;
  pair.b = group.b;
  pair.seen = step_;
  // Overlap is negative, so ascending order puts the deepest first: -0.02 comes before 0.001. The
  // sort must come before the next lines, which take the front contact as the place of impact.
  std::sort(group.contacts.begin(), group.contacts.end(),
            [](const ContactPoint& x, const ContactPoint& y) { return x.separation < y.separation; });
  const glm::vec3 at = group.contacts.front().point;
  Event event{Kind::CollisionEnter, key, group.a->collider, group.b->collider};
  // Side b as seen from side a: if a falls at -5 m/s onto static ground, the result is +5 m/s.
  event.relativeVelocity = PointVelocity(*group.b, at) - PointVelocity(*group.a, at);
  event.contacts = std::move(group.contacts);
  collisions_.push_back(std::move(event));
}

void PhysicsEvents::CollectEnded() {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.seen == step_) {
      ++it;
      continue;
    }
    // Collision pairs end without an event. A trigger pair whose enter was never delivered ends
    // silently too, so receivers get no exit without an enter.
    if (it->second.trigger && it->second.entered)
      exits_.push_back(Event(Kind::TriggerExit, it->first, it->second.a->collider, it->second.b->collider));
    it = pairs_.erase(it);
  }
}

// Ends all pairs of a collider that is going away. The slot and its collider must still be alive
// here, as the exit events are built from them.
void PhysicsEvents::OnColliderRemoved(const ColliderSlot& slot) {
  std::vector<Event> exits;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    const Pair& pair = it->second;
    if (pair.a != &slot && pair.b != &slot) {
      ++it;
      continue;
    }
    if (pair.trigger && pair.entered)
      exits.push_back(Event(Kind::TriggerExit, it->first, pair.a->collider, pair.b->collider));
    it = pairs_.erase(it);
  }
  if (exits.empty()) return;
  // During a step or a delivery the exits wait in the queue, so callbacks do not start in the
  // middle of other work; DeliverAll sends them after its own events. At other times they go out
  // at once.
  if (delivering_ || world_.inStep()) {
    for (Event& e : exits) queued_.push_back(std::move(e));
    return;
  }
  DeliverAll(exits);
}

void PhysicsEvents::Deliver() {
  // Taken out first: callbacks may end pairs, which queues more events.
  std::vector<Event> lists[] = {std::move(exits_), std::move(enters_), std::move(stays_), std::move(collisions_)};
  exits_.clear();
  enters_.clear();
  stays_.clear();
  collisions_.clear();
  std::vector<Event> all;
  for (auto& list : lists)
    for (Event& e : list) all.push_back(std::move(e));
  DeliverAll(all);
}

void PhysicsEvents::DeliverAll(std::vector<Event>& events) {
  // Only the outermost call empties the queue and clears the flag. If a nested call cleared it,
  // removals during the rest of the outer loop would be delivered at once instead of queued.
  const bool outermost = !delivering_;
  delivering_ = true;
  for (const Event& e : events) DeliverOne(e);
  if (!outermost) return;
  for (int round = 0; round < kMaxQueuedRounds && !queued_.empty(); ++round) {
    // The queue is moved out before the loop because DeliverOne can lead to new entries, which
    // would invalidate the iteration. They are sent in the next round.
    std::vector<Event> queued = std::move(queued_);
    queued_.clear();
    for (const Event& e : queued) DeliverOne(e);
  }
  // Events still waiting after the last round are dropped, so an endless chain of exits does not
  // carry over into the next step.
  queued_.clear();
  delivering_ = false;
}

void PhysicsEvents::DeliverOne(const Event& e) {
  Collider* a = e.a.Get();
  Collider* b = e.b.Get();
  // Either collider may have been destroyed between detection and delivery; the event is then
  // dropped for both sides.
  if (a == nullptr || b == nullptr) return;
  // Exits skip this check because their pair was erased from the map when the exit was made.
  if (e.kind != Kind::TriggerExit) {
    // A callback before this one may have ended the pair.
    auto it = pairs_.find(e.key);
    if (it == pairs_.end()) return;
    // A stay goes out only after its pair's enter, also when the pair was ended and the enter
    // dropped along the way.
    if (e.kind == Kind::TriggerStay && !it->second.entered) return;
    it->second.entered = true;
  }
  switch (e.kind) {
    case Kind::TriggerEnter:
      Send(*a, [b](Component& c) { c.OnTriggerEnter(*b); });
      Send(*b, [a](Component& c) { c.OnTriggerEnter(*a); });
      break;
    case Kind::TriggerStay:
      Send(*a, [b](Component& c) { c.OnTriggerStay(*b); });
      Send(*b, [a](Component& c) { c.OnTriggerStay(*a); });
      break;
    case Kind::TriggerExit:
      Send(*a, [b](Component& c) { c.OnTriggerExit(*b); });
      Send(*b, [a](Component& c) { c.OnTriggerExit(*a); });
      break;
    case Kind::CollisionEnter: {
      // Each side gets its own copy, seen from where it stands: b receives the opposite velocity
      // and, below, opposite normals. The rigidbodies are looked up now, so they reflect what
      // earlier callbacks changed.
      Collision forA{b, &b->gameObject(), b->attachedRigidbody(), e.relativeVelocity, e.contacts};
      Collision forB{a, &a->gameObject(), a->attachedRigidbody(), -e.relativeVelocity, e.contacts};
      for (ContactPoint& p : forB.contacts) p.normal = -p.normal;
      Send(*a, [&forA](Component& c) { c.OnCollisionEnter(forA); });
      Send(*b, [&forB](Component& c) { c.OnCollisionEnter(forB); });
      break;
    }
  }
}

void PhysicsEvents::Send(Collider& receiver, const std::function<void(Component&)>& call) {
  auto deliverTo = [&](GameObject& object) {
    // Index loop with a held pointer: a callback may add components or destroy this one.
    for (size_t i = 0; i < object.components().size(); ++i) {
      std::shared_ptr<Component> component = object.components()[i];
      // Checked just before each call, since an earlier callback in this loop may have disabled or
      // destroyed the component.
      if (component->IsDestroyPending() || !component->isActiveAndEnabled()) continue;
      // Caught per component, so one that throws does not keep the others from hearing the event.
      // An exception leaving DeliverAll would also leave `delivering_` set, and later exits would
      // only be queued.
      try {
        call(*component);
      } catch (const std::exception& ex) {
        world_.engine().log().Error("exception in a physics callback of '" + object.Path() + "': " + ex.what());
      } catch (...) {
        world_.engine().log().Error("unknown exception in a physics callback of '" + object.Path() + "'");
      }
    }
  };
  GameObject& own = receiver.gameObject();
  deliverTo(own);
  // A script on a body's root object thus hears about contacts of colliders on its child objects.
  // The comparison keeps it from being called twice when the collider sits on the root itself.
  if (Rigidbody* rb = receiver.attachedRigidbody(); rb != nullptr && &rb->gameObject() != &own)
    deliverTo(rb->gameObject());
}

}  // namespace engine
