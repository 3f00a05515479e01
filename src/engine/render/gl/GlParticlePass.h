#pragma once
// Particle systems as billboards: every particle of every system of a camera becomes two
// triangles in one streamed buffer, drawn in one call with the line program (unlit, coloured,
// fogged, blended by alpha). Flakes and leaves are squares facing the camera; rain is a streak
// along its motion, turned to face the camera about that line.

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/gl/GlLineVertexStream.h"

namespace engine::gl {

class GlParticlePass {
 public:
  GlParticlePass() = default;
  GlParticlePass(const GlParticlePass&) = delete;
  GlParticlePass& operator=(const GlParticlePass&) = delete;
  void Init() { stream_.Init(); }
  // The billboards of `systems` facing `cameraPosition` (world, metres), six vertices each, into
  // `out` (cleared first): six vertices a streak or a square, eighteen a round flake.
  static void BuildBillboards(const std::vector<const ParticleSystem*>& systems, const glm::vec3& cameraPosition,
                              std::vector<GlLineVertex>& out);
  // Draws them with the line program already set up; returns the draw calls (0 or 1).
  int Draw(const std::vector<const ParticleSystem*>& systems, const glm::vec3& cameraPosition);

 private:
  GlLineVertexStream stream_;
  std::vector<GlLineVertex> vertices_;
};

}  // namespace engine::gl
