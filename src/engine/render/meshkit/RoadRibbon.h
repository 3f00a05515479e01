#pragma once
// Road meshes laid along a polyline on the ground (points are x, z in metres; the road sits on
// y = 0). Joints at bends are mitred, with the mitre capped so a sharp turn cannot throw a
// corner far out.

#include <glm/glm.hpp>
#include <vector>

#include "engine/assets/AssetTypes.h"

namespace engine::meshkit {

struct RoadMeshes {
  Mesh surface;   // asphalt facing up; u across the road (0 right edge, 1 left), v metres along it
  Mesh markings;  // solid edge lines and dashed lane lines, raised a few millimetres
  Mesh kerbs;     // a kerb on both sides, 0.15 m high and 0.3 m wide
};

struct RoadOptions {
  float width = 7.0f;       // metres, kerb to kerb
  int lanes = 2;            // lane lines are drawn between neighbouring lanes
  float miterLimit = 3.0f;  // the longest mitre at a bend, in half-widths
};

RoadMeshes RoadRibbon(const std::vector<glm::vec2>& points, const RoadOptions& options = {});

// The polyline `points` shifted sideways by `offset` metres (positive to the left of travel),
// mitred at each joint with the mitre capped at `miterLimit` times |offset|.
std::vector<glm::vec2> OffsetPolyline(const std::vector<glm::vec2>& points, float offset, float miterLimit);

}  // namespace engine::meshkit
