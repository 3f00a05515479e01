/*
 * Keeps a resizable list of points with a width and colour for each end, and hands the points out
 * in world space. Points are stored as given and converted only when WorldPositions is called, so
 * a line in object space follows its object. The count has to be set before single points are
 * written, since SetPosition does not grow the list.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/AssetCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/MaterialCodec.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  // A negative count is raised to 0 before the cast, because -1 as a size_t would ask for an
  // enormous list.
  positions.resize(static_cast<size_t>(std::max(count, 0)), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
  if (index < 0 || index >= positionCount()) {
    engine().log().Error("LineRenderer on '" + gameObject().Path() + "': point " + std::to_string(index) +
                         " is outside its " + std::to_string(positionCount()) + " points");
    return;
  }
  positions[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  // Unlike SetPosition, a bad index is not logged here; the origin returned looks the same as a
  // real point at the origin.
  if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
  return positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<glm::vec3>& points) { positions = points; }

void LineRenderer::SetColor(const glm::vec4& color) {
  startColor = color;
  endColor = color;
}

void LineRenderer::SetWidth(float width) {
  startWidth = width;
  endWidth = width;
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
  // World points are returned as a copy, so changing the result does not move the line.
  if (useWorldSpace) return positions;
  std::vector<glm::vec3> out;
  out.reserve(positions.size());
  for (const glm::vec3& p : positions) out.push_back(transform().TransformPoint(p));
  return out;
}

// SetPositions is not among the operations; the whole list is reachable as the "positions" field
// instead.
void LineRenderer::Register(Registry& registry) {
  auto type = registry.Add<LineRenderer>("LineRenderer");
  Fields(type)
      .Field("positions", &LineRenderer::positions)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop)
      .Op("SetPositionCount", &LineRenderer::SetPositionCount)
      .Op("SetPosition", &LineRenderer::SetPosition)
      .Op("SetColor", &LineRenderer::SetColor)
      .Op("SetWidth", &LineRenderer::SetWidth);
}

}  // namespace engine
