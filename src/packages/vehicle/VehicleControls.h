#pragma once
// What a driver asks of a vehicle, filled once per physics step. Drivers (the player's input, the
// computer driver, a replay) write only this struct; the vehicle reads it and never knows who
// drives. Values outside their ranges are clamped by the vehicle.

namespace vehicle {

// A change of gear a driver asks for. The vehicle carries it out at its next step and then clears
// the request (sets it back to None); a driver that keeps asking for the gear it is in changes
// nothing.
enum class GearRequest {
  None = 0,
  Drive = 1,    // first forward gear when in reverse or neutral; a forward gear stays
  Reverse = 2,  // reverse gear
  Neutral = 3,  // no drive reaches the wheels
  Up = 4,       // one forward gear up (the box may change again by itself later)
  Down = 5,     // one forward gear down
};

struct VehicleControls {
  float throttle = 0.0f;  // accelerator, 0 (released) .. 1 (floored)
  float brake = 0.0f;     // service brake, 0 .. 1
  float steer = 0.0f;     // -1 full left .. +1 full right
  bool handbrake = false;
  GearRequest gear = GearRequest::None;

  // Everything released, no gear request.
  void Release() { *this = VehicleControls{}; }
};

}  // namespace vehicle
