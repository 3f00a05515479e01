#include "engine/render/gl/GlParticlePass.h"

#include <cstddef>
#include <cstdint>

#include "engine/render/ParticleSystem.h"

namespace engine::gl {

namespace {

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

GlParticlePass::~GlParticlePass() {
  if (vertexArray_ != 0) glDeleteVertexArrays(1, &vertexArray_);
  if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
}

void GlParticlePass::Init() {
  if (vertexArray_ != 0) return;
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GlLineVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(GlLineVertex),
                        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offsetof(GlLineVertex, color))));
  glBindVertexArray(0);
}

void GlParticlePass::BuildBillboards(const std::vector<const ParticleSystem*>& systems, const glm::vec3& camera,
                                     std::vector<GlLineVertex>& out) {
  out.clear();
  for (const ParticleSystem* system : systems) {
    if (system == nullptr) continue;
    const float half = system->size * 0.5f;
    for (const Particle& p : system->particles()) {
      const glm::vec4 color = system->ColorOf(p);
      const glm::vec3 toCamera = camera - p.position;
      if (system->stretch > 0.0f && glm::length(p.velocity) > 1e-4f) {
        // A streak from where the drop was `stretch` seconds ago to where it is.
        const glm::vec3 tail = p.position - p.velocity * system->stretch;
        AddQuad(tail, p.position, Across(p.velocity, toCamera) * half, color, out);
      } else {
        const glm::vec3 side = Across(glm::vec3(0, 1, 0), toCamera) * half;
        const glm::vec3 up = Across(toCamera, side) * half;
        AddQuad(p.position - up, p.position + up, side, color, out);
      }
    }
  }
}

int GlParticlePass::Draw(const std::vector<const ParticleSystem*>& systems, const glm::vec3& cameraPosition) {
  BuildBillboards(systems, cameraPosition, vertices_);
  if (vertices_.empty()) return 0;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  if (vertices_.size() > capacity_) {
    capacity_ = vertices_.size() * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(GlLineVertex)), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GlLineVertex)),
                  vertices_.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  return 1;
}

}  // namespace engine::gl
