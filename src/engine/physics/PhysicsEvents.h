#pragma once
// Engine-only: trigger overlaps and contacts, step by step, turned into the components'
// OnTriggerEnter / Stay / Exit and OnCollisionEnter calls.
//
// A trigger is a ghost object; Bullet's broadphase lists what its bounding box overlaps, and an
// exact test then decides for each: a GJK test of the two shapes (each child of a body's
// compound on its own, which names the collider that was touched), or Bullet's contact test
// when a triangle mesh is involved. The box overlap list alone would report a ball in a zone's
// corner that does not touch it. Contacts come from Bullet's manifolds after
// the step; one begins when the solver pushed or the shapes touch, and lasts while Bullet keeps
// contact points for it (a resting box does not flicker in and out).
//
// Stay is called on every step a pair overlaps, the entering step included, also while a body
// sleeps. Each call goes to the components of the collider's object and, if different, of its
// rigidbody's object. The events of a step are gathered first and delivered after it, so a
// callback may move, disable, destroy or add anything: an event whose collider is gone by then
// is dropped, and a trigger pair that a callback ends gets its OnTriggerExit after that callback.

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSlots.h"

namespace engine {

class BulletWorld;

class PhysicsEvents {
 public:
  explicit PhysicsEvents(BulletWorld& world);

  // Finds this step's overlaps and contacts and compares them with the last step's.
  void Detect();
  // Calls the components for what Detect found.
  void Deliver();
  // A collider leaves the world: its trigger pairs end with OnTriggerExit, right away or, while
  // physics runs, after the callback being delivered.
  void OnColliderRemoved(const ColliderSlot& slot);

  std::size_t pairCount() const { return pairs_.size(); }

 private:
  struct PairKey {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    bool operator==(const PairKey&) const = default;
  };
  struct PairKeyHash {
    std::size_t operator()(const PairKey& k) const {
      return std::hash<std::uint64_t>()(k.low * 0x9E3779B97F4A7C15ull ^ k.high);
    }
  };
  struct Pair {
    const ColliderSlot* a = nullptr;
    const ColliderSlot* b = nullptr;
    bool trigger = false;
    bool entered = false;  // its enter callback went out: only then does it get an exit
    std::uint32_t seen = 0;
  };
  enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
  struct Event {
    Event(Kind k, PairKey pair, Collider* first, Collider* second) : kind(k), key(pair), a(first), b(second) {}
    Kind kind;
    PairKey key;
    Ref<Collider> a;
    Ref<Collider> b;
    glm::vec3 relativeVelocity{0.0f};    // of b relative to a
    std::vector<ContactPoint> contacts;  // normals from b towards a
  };
  struct ContactGroup {
    ColliderSlot* a;
    ColliderSlot* b;
    bool touching;
    std::vector<ContactPoint> contacts;
  };

  static PairKey KeyOf(const ColliderSlot& a, const ColliderSlot& b);
  void DetectTriggers();
  void DetectCollisions();
  void CollectEnded();
  void TouchTrigger(const ColliderSlot& trigger, const ColliderSlot& other);
  void TouchCollision(ContactGroup& group);
  void DeliverAll(std::vector<Event>& events);
  void DeliverOne(const Event& event);
  void Send(Collider& receiver, const std::function<void(Component&)>& call);

  BulletWorld& world_;
  std::unordered_map<PairKey, Pair, PairKeyHash> pairs_;
  std::vector<Event> exits_, enters_, stays_, collisions_, queued_;
  std::vector<const ColliderSlot*> touched_;
  std::vector<ContactGroup> groups_;
  std::uint32_t step_ = 0;
  bool delivering_ = false;
};

}  // namespace engine
