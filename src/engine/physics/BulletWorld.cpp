/*
 * Runs the physics simulation by keeping a Bullet world in step with the engine's colliders and
 * rigidbodies. Each registered component gets a slot, and a sync compares the slot with the
 * component and changes in Bullet just what differs, colliders before bodies because a collider
 * can mark its body for rebuilding. Step syncs, simulates one tick, writes the results back to the
 * transforms, then detects and delivers contact events. Hooks and wheels run inside that tick
 * through Bullet's callbacks. Adding or removing a body raises generation_, which makes all
 * colliders look up their body again.
 */
#include "engine/physics/BulletWorld.h"

#include <algorithm>
#include <functional>

#include "engine/Engine.h"
#include "engine/physics/BodySync.h"
#include "engine/physics/BulletRopes.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelSync.h"

namespace engine {

namespace {

// Who meets whom in the broadphase. Static geometry never meets static geometry or kinematic
// bodies; a trigger without a rigidbody does not meet static geometry either (see Collider.h).
constexpr int kAll = btBroadphaseProxy::AllFilter;
// Bullet pairs two objects only if each one's group is in the other's mask, so leaving a group out
// on one side is enough to keep them apart.
constexpr int kStatic = btBroadphaseProxy::StaticFilter;
constexpr int kKinematic = btBroadphaseProxy::KinematicFilter;
constexpr int kDynamic = btBroadphaseProxy::DefaultFilter;
constexpr int kTrigger = btBroadphaseProxy::SensorTrigger;

// Triggers get their contacts from PhysicsEvents' own tests: Bullet need not compute any for them.
void SkipTriggers(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  // Returning without the default callback means no contact manifold is made; the pair itself
  // stays in the broadphase.
  if (!a->hasContactResponse() || !b->hasContactResponse()) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Changes when the transform is re-parented anywhere up its chain.
std::size_t Ancestry(const Transform& t) {
  std::size_t h = 0;
  // Multiplying by 31 at each level makes the order of the parents count, not just which ones they
  // are. A root transform gives 0.
  for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) h = h * 31 + std::hash<const void*>()(p);
  return h;
}

// Destroys the slot, so the caller's pointer dangles afterwards. The last slot takes the freed
// place, which avoids shifting the rest but does not keep the list's order.
template <class Slot>
void EraseSlot(std::vector<std::unique_ptr<Slot>>& list, const Slot* slot) {
  auto it = std::find_if(list.begin(), list.end(), [slot](const auto& p) { return p.get() == slot; });
  if (it == list.end()) return;
  std::iter_swap(it, list.end() - 1);
  list.pop_back();
}

}  // namespace

// Each Bullet part holds pointers to the ones made before it, so the order here is fixed. The
// events and ropes come last because they work on the finished world.
BulletWorld::BulletWorld(Engine& engine) : engine_(engine) {
  configuration_ = std::make_unique<btSoftBodyRigidBodyCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
  dispatcher_->setNearCallback(SkipTriggers);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  // Bullet's ghost objects, used here for triggers, learn of their overlaps through this callback;
  // without it their lists stay empty.
  broadphase_->getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs_);
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics_ = std::make_unique<btSoftRigidDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                         configuration_.get());
  dynamics_->setGravity(ToBt(gravity_));
  // Static colliders and triggers are updated when they move; only awake bodies each step.
  dynamics_->setForceUpdateAllAabbs(false);
  // The last argument selects the callback before the tick (true) or after it (false). `this`
  // becomes the world's user info, from which both static callbacks recover the object.
  dynamics_->setInternalTickCallback(PreTick, this, true);
  dynamics_->setInternalTickCallback(PostTick, this, false);
  events_ = std::make_unique<PhysicsEvents>(*this);
  ropes_ = std::make_unique<BulletRopes>(*this, *dynamics_);
}

BulletWorld::~BulletWorld() {
  // Ropes go first: their destructor takes joints and soft bodies out of dynamics_, and the joints
  // refer to rigid bodies that are freed below.
  ropes_.reset();
  // Normally empty by now (the world is cleared first); unlink whatever is left.
  for (auto& slot : colliders_) {
    RemoveObject(*slot);
    slot->collider->slot_.Set(nullptr);
  }
  for (auto& body : bodies_) {
    // A body without a broadphase handle is not in the world, so there is nothing to remove.
    if (body->body->getBroadphaseHandle() != nullptr) dynamics_->removeRigidBody(body->body.get());
    body->rigidbody->slot_.Set(nullptr);
  }
  colliders_.clear();
  bodies_.clear();
}

// --- Hooks --------------------------------------------------------------------------------

int BulletWorld::AddStepHook(StepHooks hooks) {
  const int id = nextHookId_++;
  hooks_.push_back(Hook{id, std::move(hooks)});
  return id;
}

void BulletWorld::RemoveStepHook(int id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void BulletWorld::RunHooks(Phase phase, float seconds) {
  // Copied: a hook may add or remove hooks.
  const std::vector<Hook> hooks = hooks_;
  // Because of the copy, a hook removed by an earlier one in this pass is still called once more,
  // and one added now first runs in the next pass.
  for (const Hook& h : hooks) {
    const PhysicsWorld::StepHook& fn = phase == Phase::BeforeWheels ? h.hooks.beforeWheels
                                       : phase == Phase::BeforeMove ? h.hooks.beforeMove
                                                                    : h.hooks.afterStep;
    if (fn) fn(seconds);
  }
}

void BulletWorld::PreTick(btDynamicsWorld* world, btScalar seconds) {
  auto& self = *static_cast<BulletWorld*>(world->getWorldUserInfo());
  // Forces set by the first hooks are in place when the wheels are computed, and the second hooks
  // can still act on the result before Bullet moves anything.
  self.RunHooks(Phase::BeforeWheels, static_cast<float>(seconds));
  self.UpdateWheels(static_cast<float>(seconds));
  self.RunHooks(Phase::BeforeMove, static_cast<float>(seconds));
}

void BulletWorld::PostTick(btDynamicsWorld* world, btScalar seconds) {
  auto& self = *static_cast<BulletWorld*>(world->getWorldUserInfo());
  self.ReadWheelSpin(static_cast<float>(seconds));
  self.RunHooks(Phase::AfterStep, static_cast<float>(seconds));
}

// --- Wheels -------------------------------------------------------------------------------

void BulletWorld::AddWheel(WheelCollider& wheel) {
  // Adding the same wheel twice has no effect; a second entry would put it on its body twice.
  if (std::find(wheels_.begin(), wheels_.end(), &wheel) == wheels_.end()) wheels_.push_back(&wheel);
}

void BulletWorld::RemoveWheel(WheelCollider& wheel) {
  std::erase(wheels_, &wheel);
  // The bodies' lists hold plain pointers until the next UpdateWheels, so the wheel must leave
  // them too.
  for (auto& body : bodies_)
    if (std::erase(body->wheels, &wheel) > 0) body->wheelsSimulated = false;
}

void BulletWorld::UpdateWheels(float seconds) {
  for (auto& body : bodies_) body->wheels.clear();
  // Hooks may have moved wheels between bodies: each finds its body now.
  for (WheelCollider* wheel : wheels_) {
    Rigidbody* rb = wheel->attachedRigidbody();
    // A wheel with no rigidbody, or with one that is not registered, joins no list and is not
    // simulated this tick.
    BodySlot* body = rb != nullptr ? rb->slot_.get() : nullptr;
    if (body != nullptr) body->wheels.push_back(wheel);
  }
  for (auto& body : bodies_) WheelSync::Update(*body, *dynamics_, seconds);
}

void BulletWorld::ReadWheelSpin(float seconds) {
  for (auto& body : bodies_) WheelSync::ReadSpin(*body, seconds);
}

// Syncs first if registrations are pending, so a body added since the last step is returned in its
// current state. Null if the rigidbody is not registered.
btRigidBody* BulletWorld::BodyOf(Rigidbody& rigidbody) {
  SyncIfDirty();
  BodySlot* slot = rigidbody.slot_.get();
  return slot ? slot->body.get() : nullptr;
}

void BulletWorld::SetGravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  dynamics_->setGravity(ToBt(gravity));
  // The soft bodies read gravity from the ropes' own world info, which the call above does not
  // reach.
  ropes_->SetGravity(gravity);
}

// --- Registration -------------------------------------------------------------------------

void BulletWorld::AddCollider(Collider& collider) {
  // A second call for the same collider does nothing. Only the slot is made here; role, shape and
  // Bullet object come with the next sync, which dirty_ requests.
  if (collider.slot_.get() != nullptr) return;
  auto slot = std::make_unique<ColliderSlot>();
  slot->collider = &collider;
  slot->transform = &collider.transform();
  slot->id = nextSlotId_++;
  slot->owner.collider = slot.get();
  collider.slot_.Set(slot.get());
  colliders_.push_back(std::move(slot));
  dirty_ = true;
}

// Detach comes first, while the slot is whole, so that Bullet lets go of the shape. The events are
// told before EraseSlot frees the slot they may refer to.
void BulletWorld::RemoveCollider(Collider& collider) {
  ColliderSlot* slot = collider.slot_.get();
  if (slot == nullptr) return;
  Detach(*slot);
  collider.slot_.Set(nullptr);
  events_->OnColliderRemoved(*slot);
  EraseSlot(colliders_, slot);
}

void BulletWorld::AddBody(Rigidbody& rigidbody) {
  if (rigidbody.slot_.get() != nullptr) return;
  auto slot = std::make_unique<BodySlot>();
  slot->rigidbody = &rigidbody;
  slot->owner.body = slot.get();
  // Mass 1 with no shape only gets the object constructed; RebuildBody below sets it up from the
  // component before it enters the world.
  slot->body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, nullptr));
  slot->body->setUserPointer(&slot->owner);
  rigidbody.slot_.Set(slot.get());
  BodySlot& body = *slot;
  bodies_.push_back(std::move(slot));
  RebuildBody(body);
  BodySync::ApplyStoredVelocity(body);
  // A new body may claim colliders that were static or belonged to a body further up, so all of
  // them must look again.
  ++generation_;
  dirty_ = true;
}

void BulletWorld::RemoveBody(Rigidbody& rigidbody) {
  BodySlot* body = rigidbody.slot_.get();
  if (body == nullptr) return;
  // Before the body leaves the world: a rope's joint and anchor point at it.
  ropes_->Release(body->body.get());
  if (body->body->getBroadphaseHandle() != nullptr) dynamics_->removeRigidBody(body->body.get());
  // Its colliders wait for the next sync to find their new role (static, or another body's).
  // Parts are let go without rebuilding a body that is about to go.
  for (auto& slot : colliders_) {
    if (slot->body != body) continue;
    // Only a trigger riding on the body has an object of its own; for a part this does nothing.
    RemoveObject(*slot);
    slot->role = SlotRole::None;
    // The body's slot is freed below, so no collider may keep pointing at it. Role None makes
    // UpdateRole choose afresh.
    slot->body = nullptr;
  }
  rigidbody.slot_.Set(nullptr);
  BodySync::ForgetStoredVelocity(rigidbody);
  EraseSlot(bodies_, body);
  ++generation_;
  dirty_ = true;
}

// --- Colliders ----------------------------------------------------------------------------

void BulletWorld::Attach(ColliderSlot& slot, SlotRole role, BodySlot* body) {
  slot.role = role;
  slot.body = body;
  switch (role) {
    case SlotRole::Static:
    case SlotRole::Trigger:
      slot.pose = ShapePose(*slot.collider);
      // On a collider's first sync the shape is not built yet, so this does nothing and
      // UpdateShape inserts the object right after.
      InsertObject(slot);
      break;
    case SlotRole::Part:
      body->parts.push_back(&slot);
      // The compound is not rebuilt per part: SyncBody does it once, after all colliders have been
      // synced.
      body->dirty = true;
      break;
    case SlotRole::None: break;
  }
}

// Undoes Attach and leaves the role at None. The built shape stays in the slot, so a following
// Attach can use it at once.
void BulletWorld::Detach(ColliderSlot& slot) {
  switch (slot.role) {
    case SlotRole::Static:
    case SlotRole::Trigger: RemoveObject(slot); break;
    case SlotRole::Part: {
      BodySlot& body = *slot.body;
      std::erase(body.parts, &slot);
      // Rebuilt now, not at the next sync: the compound must not keep the part's shape.
      RebuildBody(body);
      break;
    }
    case SlotRole::None: break;
  }
  slot.role = SlotRole::None;
  slot.body = nullptr;
}

void BulletWorld::InsertObject(ColliderSlot& slot) {
  // A collider whose shape came out empty keeps its role but has no object; a later UpdateShape
  // that builds something inserts it.
  if (!slot.shape || slot.object) return;
  const bool trigger = slot.role == SlotRole::Trigger;
  std::unique_ptr<btCollisionObject> object;
  if (trigger) {
    object = std::make_unique<btGhostObject>();
    object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  } else {
    object = std::make_unique<btCollisionObject>();
  }
  object->setCollisionShape(slot.shape.shape.get());
  object->setUserPointer(&slot.owner);
  object->setWorldTransform(ToBt(slot.pose));
  // Static things do not need their bounds refreshed every step (see setForceUpdateAllAabbs).
  object->setActivationState(ISLAND_SLEEPING);
  const int group = trigger ? kTrigger : kStatic;
  const bool rides = trigger && slot.body != nullptr;
  // kAll has every bit set, so the XOR clears just the static one. A trigger riding on a body
  // keeps that bit and so meets static geometry.
  const int mask = rides ? kAll : kAll ^ kStatic;
  dynamics_->addCollisionObject(object.get(), group, mask);
  slot.object = std::move(object);
}

void BulletWorld::RemoveObject(ColliderSlot& slot) {
  if (!slot.object) return;
  dynamics_->removeCollisionObject(slot.object.get());
  slot.object.reset();
}

void BulletWorld::UpdateRole(ColliderSlot& slot, bool moved) {
  Collider& c = *slot.collider;
  // Re-parenting anywhere up the chain counts as a move.
  const std::size_t ancestry = moved ? Ancestry(c.transform()) : slot.ancestry;
  const bool triggerChanged = c.isTrigger != (slot.role == SlotRole::Trigger);
  // The usual way out: the body is searched for only when the slot has no role, isTrigger flipped,
  // the parents changed or a body came or went.
  if (slot.role != SlotRole::None && !triggerChanged && ancestry == slot.ancestry && generation_ == slot.generation)
    return;
  slot.ancestry = ancestry;
  slot.generation = generation_;
  Rigidbody* rb = c.attachedRigidbody();
  BodySlot* body = rb ? rb->slot_.get() : nullptr;
  // Being a trigger wins over having a body: such a collider stays out of the compound but keeps
  // the body pointer, which is what marks it as riding.
  const SlotRole role = c.isTrigger ? SlotRole::Trigger : body ? SlotRole::Part : SlotRole::Static;
  if (role == slot.role && body == slot.body) return;
  Detach(slot);
  Attach(slot, role, body);
}

void BulletWorld::UpdateShape(ColliderSlot& slot, bool moved) {
  const ColliderShape desc = slot.collider->shape();
  // The world scale is read again only after a move or when there is no shape; otherwise the scale
  // it was built at still holds.
  const glm::vec3 scale = moved || !slot.shape ? slot.collider->transform().lossyScale() : slot.builtScale;
  // Parts of a body are built convex, so a mesh that changes between static and part is rebuilt
  // even if its description did not change.
  const bool convex = slot.role == SlotRole::Part;
  if (slot.shape && desc == slot.builtFrom && scale == slot.builtScale && convex == slot.builtConvex) return;
  if (slot.role == SlotRole::Part && desc.kind == ColliderShape::Kind::Mesh && !desc.convex && !slot.warnedConvex) {
    slot.warnedConvex = true;
    engine_.log().Warning("mesh collider of '" + slot.collider->gameObject().Path() +
                          "' moves with a rigidbody: simulated as its convex hull");
  }
  BuiltShape old = std::move(slot.shape);  // kept until nothing in Bullet points at it
  slot.shape = BuildShape(desc, scale, convex);
  slot.builtFrom = desc;
  slot.builtScale = scale;
  slot.builtConvex = convex;
  switch (slot.role) {
    case SlotRole::Static:
    case SlotRole::Trigger:
      // The object is made anew around the new shape; the old shape lives in `old` until this
      // function returns.
      RemoveObject(slot);
      InsertObject(slot);
      break;
    case SlotRole::Part: RebuildBody(*slot.body); break;
    case SlotRole::None: break;
  }
}

// Static colliders and triggers move their own Bullet object. A part has none: its pose is
// relative to the body, and the change is only flagged for SyncBody to apply.
void BulletWorld::UpdatePose(ColliderSlot& slot) {
  switch (slot.role) {
    case SlotRole::Static:
    case SlotRole::Trigger: {
      const Pose pose = ShapePose(*slot.collider);
      if (pose == slot.pose) return;
      slot.pose = pose;
      // The pose is stored even without an object, since InsertObject reads it from the slot if a
      // shape turns up later.
      if (!slot.object) return;
      slot.object->setWorldTransform(ToBt(pose));
      // These objects sleep and are left out of the per-step bounds update, so without this call
      // the broadphase would look for them at the old place.
      dynamics_->updateSingleAabb(slot.object.get());
      return;
    }
    case SlotRole::Part: {
      const Pose pose = BodySync::PartPose(*slot.body, slot);
      if (!PosesDiffer(pose, slot.pose)) return;
      slot.pose = pose;
      slot.body->partsMoved = true;
      return;
    }
    case SlotRole::None: return;
  }
}

void BulletWorld::SyncCollider(ColliderSlot& slot) {
  const Collider& c = *slot.collider;
  const std::uint64_t moves = slot.transform->changeCount();
  // The centre is compared separately because it belongs to the collider, and editing it does not
  // touch the transform's counter.
  const bool moved = moves != slot.seenMoves || c.center != slot.seenCenter;
  const SlotRole role = slot.role;
  // Role before shape, because the role decides whether a mesh must be convex.
  UpdateRole(slot, moved);
  UpdateShape(slot, moved);
  // A new role placed it already; one that stood still is where it was.
  if (moved || slot.role != role) UpdatePose(slot);
  slot.seenMoves = moves;
  slot.seenCenter = c.center;
}

// --- Bodies -------------------------------------------------------------------------------

void BulletWorld::RebuildBody(BodySlot& body) {
  btRigidBody& rb = *body.body;
  ropes_->Release(&rb);
  // Out of the world while its shape and settings change, then added again with the group that
  // fits. On the first call, from AddBody, it is not in the world yet.
  if (rb.getBroadphaseHandle() != nullptr) dynamics_->removeRigidBody(&rb);
  BodySync::Build(body);
  if (body.built.kinematic) {
    // Neither static geometry nor other kinematic bodies are in the mask, so a kinematic body
    // meets dynamic bodies and triggers.
    dynamics_->addRigidBody(&rb, kKinematic, kAll ^ (kStatic | kKinematic));
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    dynamics_->addRigidBody(&rb, kDynamic, kAll);
    // Forced, because Bullet's plain activate does not lift DISABLE_DEACTIVATION, which a body
    // that was kinematic before still carries.
    rb.forceActivationState(ACTIVE_TAG);
    rb.activate(true);
  }
  // After adding: the world gives every body its gravity as it comes in.
  BodySync::ApplyMotion(body, BodySync::MotionSettingsOf(*body.rigidbody, gravity_, lastStep_));
  body.seenMoves = ~std::uint64_t{0};
}

void BulletWorld::SyncBody(BodySlot& body, float seconds) {
  Rigidbody& rb = *body.rigidbody;
  if (!(BodySync::BuildSettingsOf(rb) == body.built)) body.dirty = true;
  // A rebuild takes in the parts' new poses too, so the cheaper child update is needed only when
  // nothing else changed.
  if (body.dirty) {
    RebuildBody(body);
  } else if (body.partsMoved) {
    BodySync::UpdateChildren(body);
  }
  const MotionSettings motion = BodySync::MotionSettingsOf(rb, gravity_, seconds);
  // Motion settings are applied without a rebuild, and only when they differ from the last ones.
  // Gravity is among the inputs, so a new value reaches the bodies here.
  if (!body.motionApplied || !(motion == body.motion)) BodySync::ApplyMotion(body, motion);
  BodySync::ApplyMoves(body);
  BodySync::FollowTransform(body);
}

// --- Step ---------------------------------------------------------------------------------

void BulletWorld::Sync(float seconds) {
  // Colliders first: they mark the bodies whose shapes changed. Index loops: a rebuild never
  // adds or removes slots, but keeps no iterator either.
  for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
  // Must follow the collider loop, or a part attached or moved in this sync would reach its body
  // one step late.
  for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i], seconds);
  dirty_ = false;
}

void BulletWorld::SyncIfDirty() {
  // Covers queries between steps. Step itself syncs whatever the flag says, so plain moves and
  // edits, which do not set it, are picked up there.
  if (dirty_) Sync(lastStep_);
}

void BulletWorld::WriteBack() {
  // Bodies first, since a riding trigger takes its pose from transforms that this loop updates.
  for (auto& body : bodies_) BodySync::WriteBack(*body);
  // Triggers riding on bodies follow them before the overlaps are tested.
  for (auto& slot : colliders_)
    if (slot->role == SlotRole::Trigger && slot->body != nullptr) UpdatePose(*slot);
}

void BulletWorld::Step(float seconds) {
  // A paused or negative step changes nothing: no sync, no hooks, no events.
  if (seconds <= 0.0f) return;
  inStep_ = true;
  lastStep_ = seconds;
  Sync(seconds);
  ropes_->Sync();
  for (auto& body : bodies_) {
    // Taken after the sync and before the solver, which changes velocities on impact, so the speed
    // a body arrived with remains known.
    body->preStepVelocity = ToGlm(body->body->getLinearVelocity());
    body->preStepAngularVelocity = ToGlm(body->body->getAngularVelocity());
  }
  // No sub-steps: the engine's loop already runs physics at its fixed step.
  dynamics_->stepSimulation(seconds, 0, seconds);
  ++steps_;
  WriteBack();
  // Bullet's own pair search ran before the bodies moved. Bounds and pairs are refreshed here so
  // that Detect works with the final poses.
  dynamics_->updateAabbs();
  dynamics_->computeOverlappingPairs();
  events_->Detect();
  inStep_ = false;
  // Delivered after inStep_ is cleared, so whatever runs in response counts as being outside the
  // step.
  events_->Deliver();
}

}  // namespace engine
