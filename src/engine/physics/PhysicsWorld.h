#pragma once
// Rigid bodies, colliders, triggers and collisions on Bullet.

namespace engine {

class Engine;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Advances the simulation by one fixed step and delivers trigger and collision callbacks.
  void Step(float seconds);

 private:
  Engine& engine_;
};

}  // namespace engine
