#pragma once
// The link from a collider or rigidbody to its record inside the physics world. A copy starts
// unlinked: a copied component (Instantiate) gets its own record when it is enabled.

namespace engine {

struct BodySlot;
struct ColliderSlot;

template <class Slot>
class PhysicsHandle {
 public:
  PhysicsHandle() = default;
  PhysicsHandle(const PhysicsHandle&) {}
  PhysicsHandle& operator=(const PhysicsHandle&) { return *this; }

  Slot* get() const { return slot_; }
  void Set(Slot* slot) { slot_ = slot; }

 private:
  Slot* slot_ = nullptr;
};

}  // namespace engine
