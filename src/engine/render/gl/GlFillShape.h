#pragma once
// The part of a filled image that shows (gauges, timers, progress bars), as triangles in the
// image's unit square (0,0 bottom-left to 1,1 top-right). Methods and origins as in Image.h.

#include <glm/glm.hpp>

#include <vector>

#include "engine/ui/Image.h"

namespace engine::gl {

class GlFillShape {
 public:
  // Three corners per triangle; empty when nothing shows. `amount` is clamped to 0..1.
  static std::vector<glm::vec2> Triangles(FillMethod method, int origin, bool clockwise, float amount);

 private:
  // The sector of the unit square seen from `centre` between `startDegrees` and `sweepDegrees`
  // further (negative: clockwise), fanned out from the centre.
  static std::vector<glm::vec2> Sector(glm::vec2 centre, float startDegrees, float sweepDegrees);
};

}  // namespace engine::gl
