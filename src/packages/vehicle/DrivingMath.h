#pragma once
// What the computer driver's files share: ground-plane helpers for its path and its pedal gains.

#include <cmath>
#include <glm/glm.hpp>

namespace vehicle::driving_math {

inline constexpr float kKmhPerMs = 3.6f;
inline constexpr float kCreepSpeed = 4.0f;     // km/h it rolls at over the last metres to a stop
inline constexpr float kRestSpeed = 0.5f;      // km/h counted as standing still
inline constexpr float kThrottleGain = 0.12f;  // throttle per km/h below the wanted speed
inline constexpr float kBrakeGain = 0.15f;     // brake per km/h above it
inline constexpr float kPassApproach = 40.0f;  // metres beyond its keeping gap it starts to pass from
inline constexpr float kBrakeLag = 0.6f;       // seconds from asking for the brakes to their full hold
inline constexpr float kBrakeDeadBand = 1.5f;  // km/h over the wanted speed it accepts before braking

inline glm::vec3 Flat(const glm::vec3& v) { return glm::vec3(v.x, 0.0f, v.z); }

inline glm::vec3 RightOf(const glm::vec3& direction) {
  const glm::vec3 d = Flat(direction);
  const float length = glm::length(d);
  // Right of a heading in the engine's axes: forward +Z has right +X.
  return length > 1e-5f ? glm::vec3(d.z, 0.0f, -d.x) / length : glm::vec3(0.0f);
}

// Radians the way turns from `in` to `out` in the ground plane, to the right when positive.
inline float SignedTurn(const glm::vec3& in, const glm::vec3& out) {
  const float cross = in.z * out.x - in.x * out.z;
  const float dot = in.x * out.x + in.z * out.z;
  return std::atan2(cross, dot);
}

}  // namespace vehicle::driving_math
