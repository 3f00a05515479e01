#pragma once
// Engine-only: how the wheel colliders of a rigid body drive its Bullet raycast vehicle. Before
// each Bullet step the wheels' fields go to the vehicle and it meets the road (springs, dampers and
// tyres push the chassis) and the wheels read back their contact and load; after the step, their
// spin.

#include "engine/physics/PhysicsSlots.h"

namespace engine {

struct WheelSync {
  // Fixes the mounts of new wheels, then (for a dynamic body) builds or resizes the vehicle, tunes
  // and steers its wheels, updates it and reads the contacts. `body.wheels` is this step's list.
  static void Update(BodySlot& body, btDynamicsWorld& world, float seconds);
  // The wheels' spin after the bodies moved.
  static void ReadSpin(BodySlot& body, float seconds);

 private:
  static void FixMounts(BodySlot& body);
  static void SetUpWheels(BodySlot& body, float seconds);
  static void ReadContacts(BodySlot& body);
};

}  // namespace engine
