#pragma once
// Engine-only: conversions between glm and Bullet, and the poses the physics world compares.

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// A rigid pose (no scale), world or relative.
struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

  bool operator==(const Pose&) const = default;
};

inline btVector3 ToBt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline btTransform ToBt(const Pose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }
inline glm::vec3 ToGlm(const btVector3& v) {
  return glm::vec3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
}
inline glm::quat ToGlm(const btQuaternion& q) {
  return glm::quat(static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
                   static_cast<float>(q.z()));
}

// True when two poses differ by more than rounding (a tenth of a millimetre, a few millidegrees).
inline bool PosesDiffer(const Pose& a, const Pose& b) {
  const glm::vec3 d = a.position - b.position;
  return glm::dot(d, d) > 1e-8f || std::abs(glm::dot(a.rotation, b.rotation)) < 1.0f - 1e-9f;
}

}  // namespace engine
