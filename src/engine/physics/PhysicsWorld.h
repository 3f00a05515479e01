#pragma once
// Rigid bodies, colliders, triggers and collisions on Bullet: the part game code sees. The
// engine's frame loop calls Step once per fixed step (0.02 s), after every FixedUpdate; the
// trigger and collision callbacks of a step are delivered at its end (docs/update-order.md).
// Queries see colliders as of the last step, plus any added or removed since.

#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <vector>

#include "engine/physics/RaycastHit.h"

namespace engine {

class BulletWorld;
class Collider;
class Engine;

// Layer masks: bit n stands for GameObject layer n.
inline constexpr int kAllLayers = ~0;

class PhysicsWorld {
 public:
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

  // Engine-side code (wheel colliders, vehicles) reaches Bullet through this; see BulletWorld.h.
  BulletWorld& bullet() { return *bullet_; }

 private:
  std::unique_ptr<BulletWorld> bullet_;
  float lastStepMilliseconds_ = 0.0f;
};

}  // namespace engine
