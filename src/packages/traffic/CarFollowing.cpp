/*
 * Follows the shape of the Intelligent Driver Model: a free-road acceleration, less a braking term
 * that grows with the square of wanted gap over actual gap.
 */
#include "packages/traffic/CarFollowing.h"

#include <algorithm>
#include <cmath>

namespace traffic {

float CarFollowing::WantedGap(float speed, float leaderSpeed) const {
  const float closing = speed - leaderSpeed;
  return standstillGap +
         std::max(0.0f, speed * headway + speed * closing / (2.0f * std::sqrt(maxAcceleration * comfortableBraking)));
}

float CarFollowing::FreeRoad(float speed, float wantedSpeed) const {
  // Keeps the division below away from zero.
  if (wantedSpeed <= 0.01f) return -hardestBraking;
  const float r = speed / wantedSpeed;
  return std::max(-hardestBraking, maxAcceleration * (1.0f - r * r * r * r));
}

float CarFollowing::Behind(float speed, float wantedSpeed, float gap, float leaderSpeed) const {
  const float free = FreeRoad(speed, wantedSpeed);
  if (gap <= 0.05f) return -hardestBraking;
  // At 10 m/s behind an equally fast car the wanted gap is 2.5 + 14 = 16.5 m; at that gap the
  // ratio is 1.
  const float ratio = WantedGap(speed, leaderSpeed) / gap;
  return std::clamp(free - maxAcceleration * ratio * ratio, -hardestBraking, maxAcceleration);
}

float CarFollowing::StoppingSpeed(float distance) const {
  return std::sqrt(2.0f * comfortableBraking * std::max(0.0f, distance));
}

}  // namespace traffic
