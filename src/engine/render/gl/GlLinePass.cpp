/*
 * Turns polylines into flat strips of triangles that face the camera. BuildRibbons passes each
 * line through WorldPoints, which leaves its world points in the shared scratch, then AddRibbon,
 * which appends six vertices a segment to one output list. Draw does this with the member buffers,
 * so their memory is reused between calls, and hands the result to the stream.
 */
#include "engine/render/gl/GlLinePass.h"

#include <cstddef>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace engine::gl {

namespace {

// The points of `line` in world space, into `out`.
void WorldPoints(const LineRenderer& line, std::vector<glm::vec3>& out) {
  out.clear();
  if (line.useWorldSpace) {
    out.insert(out.end(), line.positions.begin(), line.positions.end());
    return;
  }
  const glm::mat4 toWorld = line.transform().localToWorldMatrix();
  for (const glm::vec3& p : line.positions) out.push_back(glm::vec3(toWorld * glm::vec4(p, 1.0f)));
}

// Unit vector at right angles to both the tangent and the view direction, so the ribbon turns its
// flat side to the camera. A vertical line seen end on also defeats the world-up fallback and gets
// the x axis.
glm::vec3 SideOf(const glm::vec3& tangent, const glm::vec3& toCamera) {
  glm::vec3 side = glm::cross(tangent, toCamera);
  float length = glm::length(side);
  if (length < 1e-6f) {  // looking straight along the line: any side across it will do
    side = glm::cross(tangent, glm::vec3(0, 1, 0));
    length = glm::length(side);
    if (length < 1e-6f) return glm::vec3(1, 0, 0);
  }
  return side / length;
}

void AddRibbon(const LineRenderer& line, const std::vector<glm::vec3>& points, const glm::vec3& camera,
               std::vector<GlLineVertex>& out) {
  const size_t count = points.size();
  const bool loop = line.loop && count >= 3;
  const size_t segments = loop ? count : count - 1;
  float total = 0.0f;
  for (size_t s = 0; s < segments; ++s) total += glm::length(points[(s + 1) % count] - points[s]);
  if (total <= 0.0f) return;
  const glm::vec4 tint =
      line.materials.empty() || !line.materials.front() ? glm::vec4(1.0f) : line.materials.front()->color;

  // Each point's left and right edge; the tangent averages the neighbouring segments.
  auto edge = [&](size_t i, float along, glm::vec3& left, glm::vec3& right, glm::vec4& color) {
    // Closing a loop calls this with i equal to count: it wraps to point 0, but along is then the
    // total, so the end width and colour apply there.
    const glm::vec3& p = points[i % count];
    const size_t prev = loop ? (i + count - 1) % count : (i == 0 ? 0 : i - 1);
    const size_t next = loop ? (i + 1) % count : (i + 1 >= count ? count - 1 : i + 1);
    glm::vec3 tangent = points[next] - points[prev];
    const float length = glm::length(tangent);
    // The neighbours coincide where a path doubles back on itself (A, B, A), leaving no direction
    // to normalise.
    tangent = length > 1e-6f ? tangent / length : glm::vec3(0, 0, 1);
    const float t = along / total;
    const float halfWidth = 0.5f * (line.startWidth + (line.endWidth - line.startWidth) * t);
    const glm::vec3 side = SideOf(tangent, camera - p) * halfWidth;
    left = p - side;
    right = p + side;
    color = (line.startColor + (line.endColor - line.startColor) * t) * tint;
  };

  glm::vec3 l0, r0, l1, r1;
  glm::vec4 c0, c1;
  float along = 0.0f;
  edge(0, 0.0f, l0, r0, c0);
  for (size_t s = 0; s < segments; ++s) {
    along += glm::length(points[(s + 1) % count] - points[s]);
    edge(s + 1, along, l1, r1, c1);
    out.push_back({l0, c0});
    out.push_back({r0, c0});
    out.push_back({r1, c1});
    out.push_back({l0, c0});
    out.push_back({r1, c1});
    out.push_back({l1, c1});
    // The next segment starts from this same edge, so the ribbon has no gaps at its bends.
    l0 = l1;
    r0 = r1;
    c0 = c1;
  }
}

}  // namespace

void GlLinePass::BuildRibbons(const std::vector<const LineRenderer*>& lines, const glm::vec3& cameraPosition,
                              std::vector<glm::vec3>& scratch, std::vector<GlLineVertex>& out) {
  out.clear();
  for (const LineRenderer* line : lines) {
    if (line == nullptr || line->positions.size() < 2) continue;
    WorldPoints(*line, scratch);
    AddRibbon(*line, scratch, cameraPosition, out);
  }
}

int GlLinePass::Draw(const std::vector<const LineRenderer*>& lines, const glm::vec3& cameraPosition) {
  BuildRibbons(lines, cameraPosition, points_, vertices_);
  return stream_.Draw(vertices_);
}

}  // namespace engine::gl
