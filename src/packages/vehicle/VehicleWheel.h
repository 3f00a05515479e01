#pragma once
// One wheel of a vehicle, on its own child object of the vehicle: the engine's wheel collider (a
// ray down from the mount finds the road; spring, damper and tyre act on the chassis there) with
// what the vehicle needs to know about it: whether the steering turns it, the engine drives it and
// the brakes hold it. The vehicle sets its motor and brake torque and its steer angle every step
// and moves the object to where the wheel is (down the suspension, turned by the steering, spun
// by the road), so meshes parented to it animate. Wheel objects carry no colliders.
//
// Every field is read at each physics step, so game code may change them at any time (the bus
// lowers itself at stops by shortening suspensionDistance; a tyre blast sets deflated).

#include "engine/physics/WheelCollider.h"

namespace engine {
class Registry;
}

namespace vehicle {

class VehicleController;

class VehicleWheel : public engine::WheelCollider {
 public:
  bool steer = false;      // turned by the steering
  bool powered = false;    // driven by the engine
  bool brake = true;       // braked by the service brake
  bool handbrake = false;  // held by the hand brake
  // A flat tyre also drags at its corner: the vehicle slows and pulls to this wheel's side.
  float deflatedRollingResistance = 0.4f;  // share of this wheel's load that holds it back when flat

  // The vehicle this wheel belongs to (the nearest VehicleController above it), or null.
  VehicleController* vehicle() const;

  static void Register(engine::Registry& registry);
};

}  // namespace vehicle
