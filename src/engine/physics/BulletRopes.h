#pragma once
// Engine-only: the physics world's ropes. Each is a Bullet soft body (btSoftBodyHelpers::CreateRope)
// with its top node held in place and its bottom node anchored to the load's rigid body, which
// gives the rope its hanging, swinging shape. A soft rope alone stretches under a load a hundred
// times its own weight (a tenth of its length for a hook), so the load itself hangs from a
// point-to-point joint at the rope's length from the top: the rope never stretches, its length is
// the joint's, and a length change moves the joint's pivot along the rope.
// Pulls in Bullet: include it from engine .cpp files only.

#include <BulletSoftBody/btSoftBody.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/PhysicsRope.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class BulletWorld;

class BulletRopes {
 public:
  BulletRopes(BulletWorld& world, btSoftRigidDynamicsWorld& dynamics);
  ~BulletRopes();
  BulletRopes(const BulletRopes&) = delete;
  BulletRopes& operator=(const BulletRopes&) = delete;

  int Add(const RopeDesc& desc);
  void Remove(int id);
  bool Has(int id) const { return ropes_.count(id) > 0; }
  void SetTop(int id, const glm::vec3& top);
  void SetLength(int id, float length);
  float length(int id) const;
  std::vector<glm::vec3> Points(int id) const;
  // Before each step: tops placed, loads whose body was rebuilt anchored again.
  void Sync();
  void SetGravity(const glm::vec3& gravity);
  // `body` is about to be rebuilt or removed: every joint and anchor on it goes now, and the
  // ropes anchor again to whatever body their load has at the next sync.
  void Release(btRigidBody* body);

 private:
  struct Rope {
    std::unique_ptr<btSoftBody> body;
    std::unique_ptr<btPoint2PointConstraint> joint;  // holds the load at the rope's length
    Ref<Rigidbody> load;
    btRigidBody* anchoredTo = nullptr;
    btVector3 eye{0, 0, 0};  // where the rope meets the load, in the load body's frame
    glm::vec3 top{0.0f};
    float length = 0.0f;
  };
  void Anchor(Rope& rope);
  void Unanchor(Rope& rope);
  void PlaceJoint(Rope& rope);

  BulletWorld& world_;
  btSoftRigidDynamicsWorld& dynamics_;
  btSoftBodyWorldInfo info_;
  std::map<int, Rope> ropes_;
  int nextId_ = 1;
};

}  // namespace engine
