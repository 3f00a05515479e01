#pragma once
// Rigid bodies, colliders, triggers and collisions on Bullet: the part game code sees. The
// engine's frame loop calls Step once per fixed step (0.02 s), after every FixedUpdate; the
// trigger and collision callbacks of a step are delivered at its end (docs/update-order.md).
// Queries see colliders as of the last step, plus any added or removed since.

#include <functional>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsRope.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class BulletWorld;
class Collider;
class Engine;
class Rigidbody;
class WheelCollider;

// Layer masks: bit n stands for GameObject layer n.
inline constexpr int kAllLayers = ~0;

class PhysicsWorld {
 public:
  using StepHook = std::function<void(float seconds)>;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Advances the simulation by one fixed step and delivers trigger and collision callbacks.
  void Step(float seconds);
  // Steps run so far.
  int stepCount() const;
  // Wall-clock time the last Step took, callbacks included, in milliseconds (0 before the first);
  // for the debug overlay and the benchmarks.
  float lastStepMilliseconds() const { return lastStepMilliseconds_; }

  const glm::vec3& gravity() const;  // m/s^2, (0, -9.81, 0) by default
  void SetGravity(const glm::vec3& metresPerSecondSquared);

  // The first collider along the ray within `maxDistance` metres whose object's layer is in
  // `layerMask`; triggers only when asked. `direction` need not be unit length.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
               int layerMask = kAllLayers, bool includeTriggers = false);
  // Every collider touching the sphere (centre and radius in metres), triggers included unless
  // told otherwise. Each collider once.
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask = kAllLayers,
                                       bool includeTriggers = true);

  // Code that runs inside every physics step (a vehicle's drive), with the step in seconds (0.02).
  // In one step: every `beforeWheels` hook, the wheel colliders meet the road and push their
  // bodies (their contact and load are then this step's), every `beforeMove` hook, the bodies
  // move, the wheels read their spin, every `afterStep` hook; then the transforms follow the
  // bodies. Hooks of a phase run in the order they were added; any may be empty, and a hook may
  // add or remove hooks.
  struct StepHooks {
    StepHook beforeWheels;  // set the wheels' motor and brake torque and steer angle here
    StepHook beforeMove;    // forces that depend on the wheels' contact (drag, rolling resistance)
    StepHook afterStep;     // read speeds and wheel poses here
  };
  // Returns an id for RemoveStepHook.
  int AddStepHook(StepHooks hooks);
  void RemoveStepHook(int id);

  // Ropes (PhysicsRope.h). AddRope returns an id (never 0) for the calls below; an unknown id is
  // ignored and reads as length 0 and no points. The load's body may be rebuilt: the rope
  // anchors to it again at the next step.
  int AddRope(const RopeDesc& desc);
  void RemoveRope(int id);
  // Where the top end is held from the next step on, metres.
  void SetRopeTop(int id, const glm::vec3& worldPoint);
  // Re-tensions every link to `metres` / segments; kept at kMinRopeLength or more.
  void SetRopeLength(int id, float metres);
  float ropeLength(int id) const;
  // The rope's points from the top to the load, world metres, as of the last step.
  std::vector<glm::vec3> RopePoints(int id) const;

 private:
  // The Bullet side; only the physics components reach it.
  friend class Collider;
  friend class Rigidbody;
  friend class WheelCollider;
  BulletWorld& bullet() { return *bullet_; }

  std::unique_ptr<BulletWorld> bullet_;
  float lastStepMilliseconds_ = 0.0f;
};

}  // namespace engine
