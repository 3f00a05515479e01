#pragma once
// Linear interpolation of rotations, as the game's cameras ease toward a pose: the short way round,
// renormalised, factor clamped to 0..1.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Math.h"

namespace game {

inline glm::quat LerpRotation(glm::quat from, const glm::quat& to, float t) {
  t = engine::math::Clamp01(t);
  if (glm::dot(from, to) < 0.0f) from = -from;
  return glm::normalize(glm::quat(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                                  from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t));
}

}  // namespace game
