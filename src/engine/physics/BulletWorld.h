#pragma once
// Engine-only: the Bullet side of the physics world. One btSoftRigidDynamicsWorld (rigid bodies
// and the ropes' soft bodies), a record (slot)
// for every enabled collider and rigidbody, and the sync between transforms and Bullet objects.
// Game code talks to PhysicsWorld, Collider, Rigidbody and WheelCollider. Pulls in Bullet: include
// it from engine .cpp files only.
//
// One step (Step), in order:
//   1. sync: colliders find their role (static, trigger, part of a body), shapes are rebuilt when
//      their fields or scale changed, static colliders and triggers follow their transforms,
//      bodies are rebuilt or retuned, kinematic bodies follow their transforms, dynamic bodies
//      moved by a script are placed where the script put them;
//   2. inside Bullet's step: the "before wheels" hooks, the wheel colliders meet the road
//      (WheelSync), the "before move" hooks, the bodies move, the wheels read their spin, the
//      "after step" hooks (PhysicsWorld::StepHooks);
//   3. dynamic bodies write their pose to their transforms, triggers riding on bodies follow;
//   4. trigger overlaps and contacts are found and the callbacks delivered (PhysicsEvents).

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class BulletRopes;
class Engine;
class PhysicsEvents;
class WheelCollider;

class BulletWorld {
 public:
  using StepHooks = PhysicsWorld::StepHooks;

  explicit BulletWorld(Engine& engine);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  Engine& engine() const { return engine_; }
  btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
  BulletRopes& ropes() { return *ropes_; }
  const BulletRopes& ropes() const { return *ropes_; }

  // See PhysicsWorld::AddStepHook.
  int AddStepHook(StepHooks hooks);
  void RemoveStepHook(int id);
  // The Bullet body of a rigidbody (a vehicle's chassis), nullptr while it is not simulated.
  btRigidBody* BodyOf(Rigidbody& rigidbody);

  void Step(float seconds);
  int stepCount() const { return steps_; }
  float lastStep() const { return lastStep_; }
  const glm::vec3& gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& gravity);

  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit, int layerMask,
               bool includeTriggers);
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask, bool includeTriggers);

  // From the components' OnEnable / OnDisable. Safe at any time, also from inside callbacks.
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddBody(Rigidbody& rigidbody);
  void RemoveBody(Rigidbody& rigidbody);
  void AddWheel(WheelCollider& wheel);
  void RemoveWheel(WheelCollider& wheel);
  // Brings Bullet up to date after colliders or bodies came or went (queries call it).
  void SyncIfDirty();

  const std::vector<std::unique_ptr<ColliderSlot>>& colliders() const { return colliders_; }
  const std::vector<std::unique_ptr<BodySlot>>& bodies() const { return bodies_; }
  // True from the start of a step until its callbacks are delivered.
  bool inStep() const { return inStep_; }

 private:
  void Sync(float seconds);
  void SyncCollider(ColliderSlot& slot);
  void UpdateRole(ColliderSlot& slot, bool moved);
  void UpdateShape(ColliderSlot& slot, bool moved);
  void UpdatePose(ColliderSlot& slot);
  void Attach(ColliderSlot& slot, SlotRole role, BodySlot* body);
  void Detach(ColliderSlot& slot);
  void InsertObject(ColliderSlot& slot);
  void RemoveObject(ColliderSlot& slot);
  void SyncBody(BodySlot& body, float seconds);
  void RebuildBody(BodySlot& body);
  void WriteBack();
  enum class Phase { BeforeWheels, BeforeMove, AfterStep };
  void RunHooks(Phase phase, float seconds);
  void UpdateWheels(float seconds);
  void ReadWheelSpin(float seconds);
  static void PreTick(btDynamicsWorld* world, btScalar seconds);
  static void PostTick(btDynamicsWorld* world, btScalar seconds);

  Engine& engine_;
  btGhostPairCallback ghostPairs_;  // outlives the broadphase that calls it
  std::unique_ptr<btSoftBodyRigidBodyCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btSoftRigidDynamicsWorld> dynamics_;
  std::unique_ptr<BulletRopes> ropes_;
  std::unique_ptr<PhysicsEvents> events_;
  std::vector<std::unique_ptr<ColliderSlot>> colliders_;
  std::vector<std::unique_ptr<BodySlot>> bodies_;
  std::vector<WheelCollider*> wheels_;  // enabled wheel colliders, in the order they came
  struct Hook {
    int id;
    StepHooks hooks;
  };
  std::vector<Hook> hooks_;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::uint64_t nextSlotId_ = 1;
  std::uint64_t generation_ = 1;  // bumped whenever a rigidbody comes or goes
  int nextHookId_ = 1;
  int steps_ = 0;
  float lastStep_ = 0.02f;
  bool dirty_ = false;
  bool inStep_ = false;
};

}  // namespace engine
