/*
 * Turns engine state into road force and gear changes, keeping no state of its own: gear, neutral
 * and tuning values live in the VehicleController passed in. OverallRatio is the shared base:
 * EngineRpm uses it to turn wheel speed into engine speed, and WheelForce to turn torque into
 * force. Only ApplyRequest and AutoShift write to the vehicle.
 */
#include "packages/vehicle/Drivetrain.h"

#include <algorithm>
#include <cmath>

#include "packages/vehicle/VehicleController.h"

namespace vehicle {

namespace {

constexpr float kEfficiency = 0.9f;  // share of the engine's work that reaches the road
constexpr float kTwoPi = 6.2831853f;

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

int LastGear(const VehicleController& v) { return std::max(0, static_cast<int>(v.gearRatios.size()) - 1); }

}  // namespace

float Drivetrain::TorqueFactor(const VehicleController& v, float rpm) {
  // With a top of 6000 rpm the fade starts at 4800, is back to 0.75 at 6000, then falls to 0.375
  // at 6300 and 0 from 6600.
  const float strongTo = v.maxEngineRpm * 0.8f;
  if (rpm <= v.idleRpm) return 0.75f;
  if (rpm < v.peakTorqueRpm) return Lerp(0.75f, 1.0f, (rpm - v.idleRpm) / std::max(1.0f, v.peakTorqueRpm - v.idleRpm));
  if (rpm <= strongTo) return 1.0f;
  if (rpm <= v.maxEngineRpm) return Lerp(1.0f, 0.75f, (rpm - strongTo) / std::max(1.0f, v.maxEngineRpm - strongTo));
  // Past the top the governor cuts the fuel.
  return Lerp(0.75f, 0.0f, (rpm - v.maxEngineRpm) / std::max(1.0f, v.maxEngineRpm * 0.1f));
}

// Reverse gives a positive ratio too, so WheelForce yields a size only and the direction must come
// from currentGear.
float Drivetrain::OverallRatio(const VehicleController& v) {
  if (v.neutral) return 0.0f;
  if (v.currentGear < 0) return v.reverseRatio * v.finalDrive;
  if (v.gearRatios.empty()) return v.finalDrive;
  const int gear = std::clamp(v.currentGear, 0, LastGear(v));
  return v.gearRatios[static_cast<size_t>(gear)] * v.finalDrive;
}

float Drivetrain::EngineRpm(const VehicleController& v, float wheelRpm, float throttle) {
  if (!v.engineRunning) return 0.0f;
  const float ratio = OverallRatio(v);
  // Out of gear the engine revs freely with the throttle; in gear the clutch slips below idle.
  if (ratio <= 0.0f) return Lerp(v.idleRpm, v.maxEngineRpm, throttle);
  return std::max(v.idleRpm, std::fabs(wheelRpm) * ratio);
}

float Drivetrain::WheelForce(const VehicleController& v, float rpm, float throttle, float radius) {
  const float ratio = OverallRatio(v);
  if (ratio <= 0.0f || radius <= 0.0f || throttle <= 0.0f) return 0.0f;
  float torque = v.maxEngineTorque * TorqueFactor(v, rpm) * throttle;
  const float omega = std::max(rpm, v.idleRpm) * kTwoPi / 60.0f;  // rad/s
  // Torque is power over angular speed: 100 kW at 6000 rpm (628 rad/s) allows about 159 Nm,
  // whatever the curve gives.
  torque = std::min(torque, v.maxEnginePower * 1000.0f / omega);
  return torque * ratio / radius * kEfficiency;
}

void Drivetrain::ApplyRequest(VehicleController& v, GearRequest request) {
  switch (request) {
    case GearRequest::None: return;
    case GearRequest::Drive:
      if (v.currentGear < 0) v.currentGear = 0;
      v.neutral = false;
      return;
    case GearRequest::Reverse:
      v.currentGear = -1;
      v.neutral = false;
      return;
    case GearRequest::Neutral: v.neutral = true; return;
    case GearRequest::Up:
      if (v.currentGear >= 0) v.currentGear = std::min(v.currentGear + 1, LastGear(v));
      return;
    case GearRequest::Down:
      if (v.currentGear > 0) --v.currentGear;
      return;
  }
}

bool Drivetrain::AutoShift(VehicleController& v, float rpm) {
  if (v.currentGear < 0 || v.neutral) return false;
  // One gear at most per call. A 3 to 2 ratio step at 5500 rpm lands near 3667, so shiftDownRpm
  // must lie below that or the box hunts between gears.
  if (rpm > v.shiftUpRpm && v.currentGear < LastGear(v)) {
    ++v.currentGear;
    return true;
  }
  if (rpm < v.shiftDownRpm && v.currentGear > 0) {
    --v.currentGear;
    return true;
  }
  return false;
}

}  // namespace vehicle
