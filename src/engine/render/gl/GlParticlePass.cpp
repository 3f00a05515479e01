#include "engine/render/gl/GlParticlePass.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/render/ParticleSystem.h"

namespace engine::gl {

namespace {

constexpr float kNearest = 1.0f;      // metres from the camera: nearer particles are not drawn
constexpr float kFaded = 3.0f;        // and from here in they fade
constexpr float kSixth = 1.0471976f;  // a sixth of a turn, radians

glm::vec3 Across(const glm::vec3& along, const glm::vec3& toCamera) {
  glm::vec3 side = glm::cross(along, toCamera);
  const float length = glm::length(side);
  return length > 1e-6f ? side / length : glm::vec3(1, 0, 0);
}

void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& side, const glm::vec4& color,
             std::vector<GlLineVertex>& out) {
  out.push_back({a - side, color});
  out.push_back({a + side, color});
  out.push_back({b + side, color});
  out.push_back({a - side, color});
  out.push_back({b + side, color});
  out.push_back({b - side, color});
}

}  // namespace

void GlParticlePass::BuildBillboards(const std::vector<const ParticleSystem*>& systems, const glm::vec3& camera,
                                     std::vector<GlLineVertex>& out) {
  out.clear();
  for (const ParticleSystem* system : systems) {
    if (system == nullptr) continue;
    const float half = system->size * 0.5f;
    for (const Particle& p : system->particles()) {
      const glm::vec3 toCamera = camera - p.position;
      const float distance = glm::length(toCamera);
      // One passing the lens would fill the screen: those nearest fade out before they reach it.
      if (distance < kNearest) continue;
      glm::vec4 color = system->ColorOf(p);
      color.a *= glm::clamp((distance - kNearest) / (kFaded - kNearest), 0.0f, 1.0f);
      if (system->stretch > 0.0f && glm::length(p.velocity) > 1e-4f) {
        // A streak from where the drop was `stretch` seconds ago to where it is.
        const glm::vec3 tail = p.position - p.velocity * system->stretch;
        AddQuad(tail, p.position, Across(p.velocity, toCamera) * half, color, out);
        continue;
      }
      const glm::vec3 side = Across(glm::vec3(0, 1, 0), toCamera);
      const glm::vec3 up = Across(toCamera, side);
      if (system->round) {
        // A hexagon round the flake's centre.
        for (int k = 0; k < 6; ++k) {
          const float a0 = static_cast<float>(k) * kSixth, a1 = a0 + kSixth;
          out.push_back({p.position, color});
          out.push_back({p.position + (side * std::cos(a0) + up * std::sin(a0)) * half, color});
          out.push_back({p.position + (side * std::cos(a1) + up * std::sin(a1)) * half, color});
        }
        continue;
      }
      // A square turned by the particle's sway phase, so a leaf tumbles as it drifts.
      const glm::vec3 u = (side * std::cos(p.phase) + up * std::sin(p.phase)) * half;
      const glm::vec3 w = (up * std::cos(p.phase) - side * std::sin(p.phase)) * half;
      AddQuad(p.position - w, p.position + w, u, color, out);
    }
  }
}

int GlParticlePass::Draw(const std::vector<const ParticleSystem*>& systems, const glm::vec3& cameraPosition) {
  BuildBillboards(systems, cameraPosition, vertices_);
  return stream_.Draw(vertices_);
}

}  // namespace engine::gl
