#pragma once
// The six planes of a view, for skipping what it cannot see.

#include <algorithm>
#include <glm/glm.hpp>

namespace engine::gl {

class GlFrustum {
 public:
  // The planes of world-to-clip matrix `viewProj`, pointing inwards and normalised.
  explicit GlFrustum(const glm::mat4& viewProj) {
    const auto row = [&](int i) { return glm::vec4(viewProj[0][i], viewProj[1][i], viewProj[2][i], viewProj[3][i]); };
    const glm::vec4 w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
      planes_[axis * 2] = w + row(axis);
      planes_[axis * 2 + 1] = w - row(axis);
    }
    for (glm::vec4& p : planes_) p /= std::max(glm::length(glm::vec3(p)), 1e-12f);
  }

  // Whether any of the sphere swept from `from` to `to` (world, metres) may be in view.
  bool SeesSwept(const glm::vec3& from, const glm::vec3& to, float radius) const {
    for (const glm::vec4& p : planes_) {
      const glm::vec3 n(p);
      if (std::max(glm::dot(n, from), glm::dot(n, to)) + p.w < -radius) return false;
    }
    return true;
  }

  // Whether any of the sphere (world centre, radius in metres) may be in view.
  bool Sees(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& p : planes_)
      if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
  }

 private:
  glm::vec4 planes_[6];
};

}  // namespace engine::gl
