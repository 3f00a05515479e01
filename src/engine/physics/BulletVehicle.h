#pragma once
// Engine-only: the Bullet raycast vehicle behind the wheel colliders of one rigid body. Pulls in
// Bullet: include it from engine .cpp files only.
//
// The wheels' rays see what a car's tyres would: anything solid (static colliders and other
// bodies), never the vehicle's own chassis and never trigger volumes. Static road geometry is a
// plain collision object in the engine, so the rays report it as a fixed body for the tyre
// friction.

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <memory>
#include <vector>

namespace engine {

class Collider;

class WheelRaycaster : public btVehicleRaycaster {
 public:
  WheelRaycaster(btDynamicsWorld& world, const btCollisionObject* self);
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

  // The raycast vehicle casts one ray per wheel, in wheel order, each update: what each met
  // (null in the air), from the last BeginUpdate on.
  void BeginUpdate() { hits_.clear(); }
  Collider* HitOf(int wheel) const;

 private:
  btDynamicsWorld& world_;
  std::vector<Collider*> hits_;
  const btCollisionObject* self_;
  btRigidBody ground_;  // stands for static geometry: no mass, no motion
};

class BulletVehicle {
 public:
  explicit BulletVehicle(btDynamicsWorld& world);
  ~BulletVehicle();
  BulletVehicle(const BulletVehicle&) = delete;
  BulletVehicle& operator=(const BulletVehicle&) = delete;

  // Whether the vehicle was built for this chassis with this many wheels.
  bool BuiltFor(const btRigidBody* chassis, int wheelCount) const;
  // Builds a vehicle on `chassis` with `wheelCount` wheels (their geometry is set every step).
  void Build(btRigidBody* chassis, int wheelCount);
  void Clear();
  // Casts the wheels' rays and pushes the chassis with their springs and tyres, for a step of
  // `seconds`.
  void Update(float seconds);
  // The collider wheel `index` stood on in the last Update, or null.
  Collider* HitOf(int index) const { return raycaster_ ? raycaster_->HitOf(index) : nullptr; }

  btRaycastVehicle* raycast() const { return vehicle_.get(); }
  btRigidBody* chassis() const { return chassis_; }

 private:
  btDynamicsWorld& world_;
  btRaycastVehicle::btVehicleTuning tuning_;
  std::unique_ptr<WheelRaycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
  btRigidBody* chassis_ = nullptr;
  int wheelCount_ = 0;
};

}  // namespace engine
