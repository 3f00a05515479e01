/*
 * Passes each call on to the BulletWorld it owns, rope calls going to that world's rope set, so
 * code that includes only the header needs no Bullet headers. Control comes in through Step, which
 * runs the whole simulation step and times it. The duration of that step is the one value kept
 * here; step count, gravity, hooks and ropes are read from and changed in the BulletWorld.
 */
#include "engine/physics/PhysicsWorld.h"

#include <chrono>

#include "engine/physics/BulletRopes.h"
#include "engine/physics/BulletWorld.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) : bullet_(std::make_unique<BulletWorld>(engine)) {}
// Defined here because destroying the unique_ptr needs the complete BulletWorld, which the header
// only forward-declares.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float seconds) {
  const auto started = std::chrono::steady_clock::now();
  bullet_->Step(seconds);
  // Stored only once the step has returned, so a callback or hook that reads it during a step gets
  // the previous step's time.
  lastStepMilliseconds_ = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
}
int PhysicsWorld::stepCount() const { return bullet_->stepCount(); }
const glm::vec3& PhysicsWorld::gravity() const { return bullet_->gravity(); }
void PhysicsWorld::SetGravity(const glm::vec3& g) { bullet_->SetGravity(g); }

int PhysicsWorld::AddStepHook(StepHooks hooks) { return bullet_->AddStepHook(std::move(hooks)); }
void PhysicsWorld::RemoveStepHook(int id) { bullet_->RemoveStepHook(id); }

int PhysicsWorld::AddRope(const RopeDesc& desc) { return bullet_->ropes().Add(desc); }
void PhysicsWorld::RemoveRope(int id) { bullet_->ropes().Remove(id); }
void PhysicsWorld::SetRopeTop(int id, const glm::vec3& worldPoint) { bullet_->ropes().SetTop(id, worldPoint); }
void PhysicsWorld::SetRopeLength(int id, float metres) { bullet_->ropes().SetLength(id, metres); }
float PhysicsWorld::ropeLength(int id) const { return bullet_->ropes().length(id); }
std::vector<glm::vec3> PhysicsWorld::RopePoints(int id) const { return bullet_->ropes().Points(id); }

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                           int layerMask, bool includeTriggers) {
  return bullet_->Raycast(origin, direction, maxDistance, hit, layerMask, includeTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                                   bool includeTriggers) {
  return bullet_->OverlapSphere(center, radius, layerMask, includeTriggers);
}

}  // namespace engine
