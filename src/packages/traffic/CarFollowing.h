#pragma once
// How a traffic car keeps its distance: it aims at its wanted speed on a free road, keeps a gap to
// the car ahead that grows with its speed (a standstill gap plus a time headway), and brakes
// smoothly as it closes in, harder only when the gap is already short. A stop (a closed line, the
// entry of a junction it may not enter yet) is a car ahead standing still.

namespace traffic {

struct CarFollowing {
  float maxAcceleration = 1.8f;     // m/s^2 on a free road
  float comfortableBraking = 2.5f;  // m/s^2 it plans to brake with
  float hardestBraking = 8.0f;      // m/s^2 it never exceeds
  float standstillGap = 2.5f;       // metres to the car ahead when both stand
  float headway = 1.4f;             // seconds of gap per metre per second of speed

  // The gap it wants behind a car driving at `leaderSpeed` when it drives at `speed` (m/s), metres.
  float WantedGap(float speed, float leaderSpeed) const;
  // Acceleration (m/s^2, negative to brake) at `speed` towards `wantedSpeed` on a free road.
  float FreeRoad(float speed, float wantedSpeed) const;
  // Acceleration behind a car `gap` metres ahead (bumper to bumper) driving at `leaderSpeed`.
  float Behind(float speed, float wantedSpeed, float gap, float leaderSpeed) const;
  // The speed from which it can still stop comfortably within `distance` metres (m/s).
  float StoppingSpeed(float distance) const;
};

}  // namespace traffic
