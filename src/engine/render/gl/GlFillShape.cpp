#include "engine/render/gl/GlFillShape.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {

constexpr float kPi = 3.14159265358979f;

glm::vec2 Direction(float degrees) {
  const float r = degrees * kPi / 180.0f;
  return {std::cos(r), std::sin(r)};
}

// Where the ray from `from` (inside the unit square or on its edge) towards `direction` leaves it.
glm::vec2 Exit(glm::vec2 from, glm::vec2 direction) {
  float t = 1e9f;
  for (int axis = 0; axis < 2; ++axis) {
    if (direction[axis] > 1e-6f) t = std::min(t, (1.0f - from[axis]) / direction[axis]);
    if (direction[axis] < -1e-6f) t = std::min(t, -from[axis] / direction[axis]);
  }
  return glm::clamp(from + direction * t, glm::vec2(0.0f), glm::vec2(1.0f));
}

void AddRect(std::vector<glm::vec2>& out, glm::vec2 lo, glm::vec2 hi) {
  out.insert(out.end(), {lo, {hi.x, lo.y}, hi, lo, hi, {lo.x, hi.y}});
}

}  // namespace

std::vector<glm::vec2> GlFillShape::Sector(glm::vec2 centre, float startDegrees, float sweepDegrees) {
  // The outline: where the start ray leaves, the square's corners inside the sweep in the order
  // the sweep meets them, where the end ray leaves.
  struct Point {
    float along;  // degrees into the sweep
    glm::vec2 p;
  };
  std::vector<Point> outline{{0.0f, Exit(centre, Direction(startDegrees))}};
  const float sign = sweepDegrees < 0.0f ? -1.0f : 1.0f;
  const float sweep = std::abs(sweepDegrees);
  for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
    const glm::vec2 d = corner - centre;
    if (glm::length(d) < 1e-6f) continue;
    const float degrees = std::atan2(d.y, d.x) * 180.0f / kPi;
    const float along = std::fmod((degrees - startDegrees) * sign + 720.0f, 360.0f);
    if (along > 1e-3f && along < sweep - 1e-3f) outline.push_back({along, corner});
  }
  std::sort(outline.begin() + 1, outline.end(), [](const Point& a, const Point& b) { return a.along < b.along; });
  outline.push_back({sweep, Exit(centre, Direction(startDegrees + sweepDegrees))});
  std::vector<glm::vec2> triangles;
  for (size_t i = 0; i + 1 < outline.size(); ++i)
    triangles.insert(triangles.end(), {centre, outline[i].p, outline[i + 1].p});
  return triangles;
}

std::vector<glm::vec2> GlFillShape::Triangles(FillMethod method, int origin, bool clockwise, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  std::vector<glm::vec2> out;
  if (amount <= 0.0f) return out;
  const float turn = clockwise ? -1.0f : 1.0f;  // y up: clockwise turns to smaller angles
  switch (method) {
    case FillMethod::Horizontal:
      if (origin == 1)
        AddRect(out, {1.0f - amount, 0.0f}, {1.0f, 1.0f});
      else
        AddRect(out, {0.0f, 0.0f}, {amount, 1.0f});
      return out;
    case FillMethod::Vertical:
      if (origin == 1)
        AddRect(out, {0.0f, 1.0f - amount}, {1.0f, 1.0f});
      else
        AddRect(out, {0.0f, 0.0f}, {1.0f, amount});
      return out;
    case FillMethod::Radial90: {
      // Corners 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; the diagonal into the square.
      const glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      const float inward[4] = {45.0f, -45.0f, -135.0f, 135.0f};
      const int o = std::clamp(origin, 0, 3);
      return Sector(corners[o], inward[o] - turn * 45.0f, turn * 90.0f * amount);
    }
    case FillMethod::Radial180: {
      // Edges 0 bottom, 1 left, 2 top, 3 right; the fill sweeps from one half of the edge to the other.
      const glm::vec2 middles[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      const float inward[4] = {90.0f, 0.0f, -90.0f, 180.0f};
      const int o = std::clamp(origin, 0, 3);
      return Sector(middles[o], inward[o] - turn * 90.0f, turn * 180.0f * amount);
    }
    case FillMethod::Radial360: {
      // Starting towards 0 bottom, 1 right, 2 top, 3 left.
      const float start[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
      if (amount >= 1.0f) {
        AddRect(out, {0.0f, 0.0f}, {1.0f, 1.0f});
        return out;
      }
      return Sector({0.5f, 0.5f}, start[std::clamp(origin, 0, 3)], turn * 360.0f * amount);
    }
  }
  AddRect(out, {0.0f, 0.0f}, {1.0f, 1.0f});
  return out;
}

}  // namespace engine::gl
