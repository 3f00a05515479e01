#pragma once
// Flat-shaded primitive shapes, all in metres, centred on the origin unless noted, y up. They come
// out white; models paint them when appending (MeshBuilder::Append with a colour).

#include <glm/glm.hpp>
#include <vector>

#include "engine/assets/AssetTypes.h"

namespace engine::meshkit {
class MeshBuilder;
}

namespace engine::meshkit {

// A box of `size` (x, y, z).
Mesh Box(const glm::vec3& size);
// A box of `size` whose edges are cut at 45 degrees by `bevel` metres (clamped to under half the
// smallest side): glossy paint catches a highlight on the chamfers.
Mesh BevelledBox(const glm::vec3& size, float bevel);
// A cylinder along y of `height`, with `sides` facets (at least 3) and both caps.
Mesh Cylinder(float radius, float height, int sides);
// A cone along y, its base at y = 0 and its tip at y = `height`.
Mesh Cone(float radius, float height, int sides);
// A low-poly sphere of `segments` around (at least 3) and `rings` from pole to pole (at least 2).
Mesh Sphere(float radius, int segments, int rings);
// A capsule along y: a cylinder of `length` between two half spheres (total height
// length + 2 radius). `rings` is rounded up to an even count.
Mesh Capsule(float radius, float length, int segments, int rings);
// A convex side-view outline `profile` (z, y) pushed out across x by `width`.
Mesh Prism(const std::vector<glm::vec2>& profile, float width);
// A ramp of `size`: full height at -z, falling to nothing at +z.
Mesh Wedge(const glm::vec3& size);
// A strip of quads between two rails of equal length; with `right` on the right of the travel
// direction and `left` on its left, the strip faces up.
Mesh QuadStrip(const std::vector<glm::vec3>& right, const std::vector<glm::vec3>& left);

// Closes the faces between consecutive rings of points (a ring of one point is a pole), facing
// away from `centre`; the round shapes and rocks are made of it.
void EmitRings(MeshBuilder& builder, const std::vector<std::vector<glm::vec3>>& rings, const glm::vec3& centre);

}  // namespace engine::meshkit
