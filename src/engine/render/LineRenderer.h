#pragma once
// A strip of points drawn as a ribbon in the world: the route guide on the road, a tow rope, the
// parking guide lines. Width and colour run from the first point to the last.

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Registry;

class LineRenderer : public Renderer {
 public:
  std::vector<glm::vec3> positions;  // world points, or points in the object's space without useWorldSpace
  float startWidth = 0.1f;           // metres
  float endWidth = 0.1f;
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f};
  bool useWorldSpace = true;
  bool loop = false;  // joins the last point back to the first

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Keeps the first `count` points; new ones start at the origin.
  void SetPositionCount(int count);
  // An index outside 0..positionCount-1 is reported and ignored.
  void SetPosition(int index, const glm::vec3& position);
  glm::vec3 GetPosition(int index) const;  // the origin for an index outside the points
  void SetPositions(const std::vector<glm::vec3>& points);
  void SetColor(const glm::vec4& color);  // both ends
  void SetWidth(float width);             // both ends, metres

  // The points in world space, as they are drawn.
  std::vector<glm::vec3> WorldPositions() const;

  static void Register(Registry& registry);
};

}  // namespace engine
