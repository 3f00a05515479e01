#include "engine/render/meshkit/RoadRibbon.h"

#include <algorithm>
#include <cmath>

#include "engine/render/meshkit/MeshBuilder.h"

namespace engine::meshkit {

namespace {

constexpr float kLineWidth = 0.15f;    // metres
constexpr float kDash = 3.0f;          // painted metres of a dashed line
constexpr float kGap = 6.0f;           // unpainted metres between dashes
constexpr float kMarkingLift = 0.01f;  // keeps the paint above the asphalt in the depth buffer
constexpr float kKerbHeight = 0.15f;
constexpr float kKerbWidth = 0.3f;
// The road's own tones: dark asphalt, white paint, pale kerb stones.
const glm::vec4 kAsphalt{0.27f, 0.28f, 0.30f, 1.0f};
const glm::vec4 kMarking{0.96f, 0.96f, 0.94f, 1.0f};
const glm::vec4 kKerb{0.70f, 0.70f, 0.68f, 1.0f};

// Left of travel, for a direction on the ground plane (x, z).
glm::vec2 LeftOf(const glm::vec2& d) { return {d.y, -d.x}; }

glm::vec3 Ground(const glm::vec2& p, float y) { return {p.x, y, p.y}; }

// Consecutive duplicate points would give a joint no direction; drop them.
std::vector<glm::vec2> Clean(const std::vector<glm::vec2>& points) {
  std::vector<glm::vec2> out;
  for (const glm::vec2& p : points)
    if (out.empty() || glm::distance(out.back(), p) > 1e-3f) out.push_back(p);
  return out;
}

// The part of `points` between `from` and `to` metres along it.
std::vector<glm::vec2> Cut(const std::vector<glm::vec2>& points, float from, float to) {
  std::vector<glm::vec2> out;
  float at = 0.0f;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const float length = glm::distance(points[i], points[i + 1]);
    const float start = at;
    const float end = at + length;
    at = end;
    if (end < from || start > to || length <= 0.0f) continue;
    const float a = std::max(from, start);
    const float b = std::min(to, end);
    if (b - a < 1e-4f) continue;
    const glm::vec2 pa = glm::mix(points[i], points[i + 1], (a - start) / length);
    const glm::vec2 pb = glm::mix(points[i], points[i + 1], (b - start) / length);
    if (out.empty() || glm::distance(out.back(), pa) > 1e-4f) out.push_back(pa);
    out.push_back(pb);
  }
  return out;
}

float Length(const std::vector<glm::vec2>& points) {
  float length = 0.0f;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) length += glm::distance(points[i], points[i + 1]);
  return length;
}

// A flat band between `right` and `left` offsets of `centre`, facing up, v in metres along it.
void Band(MeshBuilder& b, const std::vector<glm::vec2>& centre, float right, float left, float y, float miterLimit) {
  if (centre.size() < 2) return;
  const std::vector<glm::vec2> r = OffsetPolyline(centre, right, miterLimit);
  const std::vector<glm::vec2> l = OffsetPolyline(centre, left, miterLimit);
  float v = 0.0f;
  for (std::size_t i = 0; i + 1 < centre.size(); ++i) {
    const float next = v + glm::distance(centre[i], centre[i + 1]);
    const glm::vec3 r0 = Ground(r[i], y), r1 = Ground(r[i + 1], y);
    const glm::vec3 l0 = Ground(l[i], y), l1 = Ground(l[i + 1], y);
    b.Triangle(r0, r1, l0, {0, v}, {0, next}, {1, v});
    b.Triangle(l0, r1, l1, {1, v}, {0, next}, {1, next});
    v = next;
  }
}

// A vertical face along the offset `offset` of `centre`, from y0 to y1, facing `towardsLeft`.
void Wall(MeshBuilder& b, const std::vector<glm::vec2>& centre, float offset, float y0, float y1, bool towardsLeft,
          float miterLimit) {
  const std::vector<glm::vec2> line = OffsetPolyline(centre, offset, miterLimit);
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const glm::vec3 a0 = Ground(line[i], y0), a1 = Ground(line[i + 1], y0);
    const glm::vec3 b0 = Ground(line[i], y1), b1 = Ground(line[i + 1], y1);
    if (towardsLeft) {
      b.Triangle(a0, b0, a1);
      b.Triangle(a1, b0, b1);
    } else {
      b.Triangle(a0, a1, b0);
      b.Triangle(a1, b1, b0);
    }
  }
}

}  // namespace

std::vector<glm::vec2> OffsetPolyline(const std::vector<glm::vec2>& points, float offset, float miterLimit) {
  std::vector<glm::vec2> out;
  const std::size_t n = points.size();
  if (n < 2) return points;
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 in = glm::normalize(points[std::max<std::size_t>(i, 1)] - points[i == 0 ? 0 : i - 1]);
    const glm::vec2 outDir = glm::normalize(points[std::min(i + 1, n - 1)] - points[i + 1 < n ? i : i - 1]);
    const glm::vec2 nIn = LeftOf(in);
    const glm::vec2 nOut = LeftOf(outDir);
    glm::vec2 miter = nIn + nOut;
    const float len = glm::length(miter);
    // A U-turn has no mitre direction; fall back to the outgoing side.
    miter = len < 1e-4f ? nOut : miter / len;
    const float cosHalf = std::max(glm::dot(miter, nOut), 1.0f / std::max(miterLimit, 1.0f));
    out.push_back(points[i] + miter * (offset / cosHalf));
  }
  return out;
}

RoadMeshes RoadRibbon(const std::vector<glm::vec2>& rawPoints, const RoadOptions& options) {
  RoadMeshes out;
  const std::vector<glm::vec2> points = Clean(rawPoints);
  if (points.size() < 2) return out;
  const float half = options.width * 0.5f;
  const float limit = options.miterLimit;

  MeshBuilder surface;
  surface.SetColor(kAsphalt);
  Band(surface, points, -half, half, 0.0f, limit);
  out.surface = surface.Build("RoadSurface");

  MeshBuilder markings;
  markings.SetColor(kMarking);
  const float w = kLineWidth * 0.5f;
  for (float edge : {-half + 0.3f, half - 0.3f}) Band(markings, points, edge - w, edge + w, kMarkingLift, limit);
  const int lanes = std::max(options.lanes, 1);
  const float total = Length(points);
  for (int lane = 1; lane < lanes; ++lane) {
    const float offset = -half + options.width * static_cast<float>(lane) / static_cast<float>(lanes);
    const std::vector<glm::vec2> line = OffsetPolyline(points, offset, limit);
    for (float s = kGap * 0.5f; s < total; s += kDash + kGap)
      Band(markings, Cut(line, s, std::min(s + kDash, total)), -w, w, kMarkingLift, limit);
  }
  out.markings = markings.Build("RoadMarkings");

  MeshBuilder kerbs;
  kerbs.SetColor(kKerb);
  Band(kerbs, points, half, half + kKerbWidth, kKerbHeight, limit);
  Band(kerbs, points, -half - kKerbWidth, -half, kKerbHeight, limit);
  Wall(kerbs, points, half, 0.0f, kKerbHeight, false, limit);
  Wall(kerbs, points, -half, 0.0f, kKerbHeight, true, limit);
  out.kerbs = kerbs.Build("RoadKerbs");
  return out;
}

}  // namespace engine::meshkit
