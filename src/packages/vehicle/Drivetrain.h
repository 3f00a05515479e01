#pragma once
// Package-only: the rules of a vehicle's engine and gearbox, apart from the physics: the torque
// curve, the power limit, the ratios, the automatic up and down shifts and the drivers' gear
// requests.

#include "packages/vehicle/VehicleControls.h"

namespace vehicle {

class VehicleController;

class Drivetrain {
 public:
  // Share of the peak torque the engine gives at `rpm` with the throttle floored (0..1): it pulls
  // from idle, is strongest between the peak and four fifths of the top, and fades past the top.
  static float TorqueFactor(const VehicleController& v, float rpm);
  // Engine turns per wheel turn in the current gear (final drive included); 0 in neutral.
  static float OverallRatio(const VehicleController& v);
  // The engine speed for wheels turning at `wheelRpm` (never below idle while it runs).
  static float EngineRpm(const VehicleController& v, float wheelRpm, float throttle);
  // Drive force at the road (N, not negative) for the engine at `rpm`, the throttle (0..1) and
  // tyres of `radius` metres, within the engine's power.
  static float WheelForce(const VehicleController& v, float rpm, float throttle, float radius);
  // Carries out a driver's gear request.
  static void ApplyRequest(VehicleController& v, GearRequest request);
  // The box's own choice of forward gear for the engine at `rpm`; returns true when it changed gear.
  static bool AutoShift(VehicleController& v, float rpm);
};

}  // namespace vehicle
