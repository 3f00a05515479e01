#pragma once
// One wheel of a vehicle, on its own child object of the vehicle. The object's position in the
// vehicle when the vehicle first simulates is the top of the suspension (the mount); from then on
// the vehicle moves the object to where the wheel is (down the suspension, turned by the steering,
// spun by the road), so meshes parented to it animate. Wheel objects carry no colliders: the road
// is found by a ray down from the mount.
//
// Every field is read at each physics step, so game code may change them at any time (the bus
// lowers itself at stops by shortening suspensionDistance; a tyre blast sets deflated).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace vehicle {

class VehicleController;

class VehicleWheel : public engine::Component {
 public:
  float radius = 0.5f;                   // metres
  float suspensionDistance = 0.2f;       // metres of travel below the mount; shorter sits lower
  float spring = 400000.0f;              // N/m at this wheel
  float damper = 35000.0f;               // N s/m at this wheel
  float maxSuspensionForce = 250000.0f;  // N; the most the spring pushes, however compressed
  float grip = 1.1f;                     // tyre friction coefficient on the road
  bool steer = false;                    // turned by the steering
  bool powered = false;                  // driven by the engine
  bool brake = true;                     // braked by the service brake
  bool handbrake = false;                // held by the hand brake
  // A flat tyre: the wheel runs on a smaller radius (the corner sits lower), drags (the vehicle
  // slows and pulls to this wheel's side) and grips less.
  bool deflated = false;
  float deflatedRadiusLoss = 0.12f;        // metres of radius lost when flat
  float deflatedRollingResistance = 0.4f;  // share of this wheel's load that holds it back when flat

  // --- State, written by the vehicle each step (read only) ---
  bool isGrounded = false;
  float compression = 0.0f;      // metres the suspension is pushed up from full extension
  float suspensionForce = 0.0f;  // N
  float steerAngle = 0.0f;       // degrees, positive to the right
  float rpm = 0.0f;              // turns per minute, positive rolling forward
  glm::vec3 contactPoint{0.0f};  // world metres, where the tyre touches the road (when grounded)

  // The radius the tyre runs on now (smaller when deflated), metres.
  float EffectiveRadius() const;
  // The mount in the vehicle's object space (metres), fixed when the vehicle first simulates.
  const glm::vec3& mountPosition() const { return mount_; }
  bool hasMount() const { return hasMount_; }
  // The vehicle this wheel belongs to (the nearest VehicleController above it), or null.
  VehicleController* vehicle() const;

 private:
  friend class VehicleController;
  glm::vec3 mount_{0.0f};
  glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};  // in the vehicle's object space
  bool hasMount_ = false;
  float spinSpeed_ = 0.0f;  // rad/s
  float spin_ = 0.0f;       // radians turned about the axle, for the object's rotation
};

}  // namespace vehicle
