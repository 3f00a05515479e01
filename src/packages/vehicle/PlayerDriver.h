#pragma once
// The player's hands: fills its vehicle's controls every physics step from the engine's named
// inputs (Throttle, Brake, Steer from the keyboard and gamepad; Handbrake, bound to space) and from
// the on-screen controls of the session's input mode (VehicleSettings):
//   TouchButtons   pedal buttons and left/right steer buttons
//   SteeringWheel  pedal buttons and the on-screen steering wheel
//   Tilt           pedal buttons and the device tilt (a stick or the Steer keys stand in for it)
// The strongest of the keyboard, pad and screen wins for each input. With an automatic box, holding
// the brake at a standstill selects reverse, where the brake drives back and the accelerator
// brakes; with a semi-automatic box the on-screen gear button's direction asks for drive or reverse,
// and the GearToggle input (bound to r) flips it.
//
// Sits on the vehicle's object (or names it in `vehicle`). Touches nothing but the controls.

#include "engine/core/Component.h"
#include "engine/core/FindCache.h"
#include "engine/core/Ref.h"
#include "packages/vehicle/VehicleControls.h"

namespace engine {
class Registry;
}

namespace vehicle {

class GearButton;
class PedalButton;
class SteerButton;
class SteeringWheelControl;
class VehicleController;
class VehicleSettings;

class PlayerDriver : public engine::Component {
 public:
  engine::Ref<VehicleController> vehicle;  // empty: the VehicleController on this object
  bool useOnScreenControls = true;         // false: keyboard and gamepad only

  // The pedals, steering and hand brake as the player's devices give them now, before the gear
  // logic (no gear request).
  VehicleControls ReadControls() const;

  void Awake() override;
  void FixedUpdate() override;

  static void Register(engine::Registry& registry);

 private:
  VehicleController* Target() const;
  const VehicleSettings& Settings() const;
  float ScreenSteer() const;
  void UpdateSteerButtons(float seconds);
  void ReadPedals(VehicleControls& out) const;
  // Automatic box: holding the brake at a standstill selects reverse, where the pedals swap;
  // semi-automatic: the gear button's direction.
  void ApplyGearbox(const VehicleController& target, VehicleControls& c, float seconds);

  // What every step looks up, kept while the scene stays as it is.
  mutable engine::FindCache<VehicleSettings> settings_;
  mutable engine::FindCache<PedalButton> pedals_;
  mutable engine::FindCache<SteerButton> steerButtons_;
  mutable engine::FindCache<SteeringWheelControl> wheels_;
  mutable engine::FindCache<GearButton> gearButton_;
  float buttonSteer_ = 0.0f;     // the steer buttons' steering, moving at the session's rates
  float reverseHold_ = 0.0f;     // seconds the brake has been held at a standstill
  long long toggledFrame_ = -1;  // frame of the last gear toggle key press
};

}  // namespace vehicle
