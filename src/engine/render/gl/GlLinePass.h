#pragma once
// Line renderers as ribbons that turn to face the camera: the route guide on the road, tow ropes,
// parking guides. All lines of a camera go into one streamed buffer and one draw, unlit, blended
// by their colours' alpha, depth-tested and pulled slightly towards the viewer so that a guide
// lying on the road is not lost in it.

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/gl/GlLineVertexStream.h"

namespace engine::gl {

class GlLinePass {
 public:
  GlLinePass() = default;
  GlLinePass(const GlLinePass&) = delete;
  GlLinePass& operator=(const GlLinePass&) = delete;
  void Init() { stream_.Init(); }
  // Builds the ribbons of `lines` facing `cameraPosition` (world, metres) as triangles into
  // `out` (cleared first). Kept apart from drawing so that the shapes can be checked alone.
  static void BuildRibbons(const std::vector<const LineRenderer*>& lines, const glm::vec3& cameraPosition,
                           std::vector<glm::vec3>& scratch, std::vector<GlLineVertex>& out);
  // Draws the lines for one camera with the line program already set up; returns the draw calls.
  int Draw(const std::vector<const LineRenderer*>& lines, const glm::vec3& cameraPosition);

 private:
  GlLineVertexStream stream_;
  std::vector<glm::vec3> points_;
  std::vector<GlLineVertex> vertices_;
};

}  // namespace engine::gl
