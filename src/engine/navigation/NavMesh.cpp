/*
 * Answers navigation queries in world coordinates on top of the Detour mesh held by detour_.
 * Queries first check valid(), then use Nearest to move a point onto the mesh and obtain the
 * polygon reference that Detour's path and ray calls start from. Build and Load pass straight
 * through to the mesh and bump the revision, by which a holder of older results can notice the
 * change.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourCommon.h>

#include <algorithm>
#include <array>

#include "engine/navigation/DetourNavMesh.h"

namespace engine {

namespace {

// Longer routes are cut at this many polygons, counted from the start, and then come out as
// partial.
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 512;
// Ends of a path or a line are moved onto the mesh from this far (metres).
constexpr float kSnapMetres = 2.0f;

std::array<float, 3> ToDetour(const glm::vec3& v) { return {v.x, v.y, v.z}; }

bool Nearest(const DetourNavMesh& d, const glm::vec3& point, const glm::vec3& extents, dtPolyRef& ref,
             glm::vec3& onMesh) {
  const auto p = ToDetour(point);
  const auto e = ToDetour(extents);
  float nearest[3];
  ref = 0;
  // Detour reports success even when the box holds no polygon, so the zero reference has to be
  // tested as well. The extents are half sizes, measured from the point.
  if (dtStatusFailed(d.query->findNearestPoly(p.data(), e.data(), &d.filter, &ref, nearest)) || ref == 0) return false;
  onMesh = {nearest[0], nearest[1], nearest[2]};
  return true;
}

}  // namespace

NavMesh::NavMesh() : detour_(std::make_unique<DetourNavMesh>()) {}
// Defined here, where DetourNavMesh is a complete type, as the unique_ptr needs that to delete it.
NavMesh::~NavMesh() = default;

std::string NavMesh::Build(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& indices,
                           const NavMeshBuildSettings& settings) {
  // Counted before the outcome is known, since even a failed build has discarded the old mesh.
  ++revision_;
  return detour_->Build(vertices, indices, settings);
}

std::uint64_t NavMesh::InputHash(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& indices,
                                 const NavMeshBuildSettings& settings) {
  // FNV-1a over the bytes, field by field (no padding bytes).
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  };
  // Settings are listed by hand, so one that affects the build must be added here or a change to
  // it would leave the hash the same.
  const float fields[] = {settings.cellSize,    settings.cellHeight,    settings.agentRadius,
                          settings.agentHeight, settings.agentMaxClimb, settings.agentMaxSlope};
  mix(fields, sizeof fields);
  mix(&settings.tileCells, sizeof settings.tileCells);
  for (const glm::vec3& v : vertices) mix(&v[0], sizeof(float) * 3);
  if (!indices.empty()) mix(indices.data(), indices.size() * sizeof indices[0]);
  return h;
}

std::vector<std::uint8_t> NavMesh::Serialize() const { return detour_->Serialize(); }
std::string NavMesh::Load(const std::vector<std::uint8_t>& bytes) {
  ++revision_;
  return detour_->Load(bytes);
}

bool NavMesh::valid() const { return detour_->query != nullptr && detour_->polygons > 0; }
int NavMesh::polygonCount() const { return detour_->polygons; }
int NavMesh::tileCount() const { return detour_->tiles; }

bool NavMesh::SamplePosition(const glm::vec3& point, NavMeshHit& hit, float maxDistance) const {
  hit = {};
  if (!valid()) return false;
  dtPolyRef ref = 0;
  glm::vec3 onMesh;
  if (!Nearest(*detour_, point, glm::vec3(maxDistance), ref, onMesh)) return false;
  // With a maxDistance of 2, a mesh point off by 1.5 on each axis is inside the box but about 2.6
  // away, so it is refused.
  const float distance = glm::distance(point, onMesh);
  if (distance > maxDistance) return false;  // the search box reaches further than the sphere
  hit = {onMesh, distance, true};
  return true;
}

// Works in two stages: findPath gives the chain of polygons from start to end, then
// findStraightPath pulls a line tight through them and yields the corners. A partial path also
// returns true, so a caller that must arrive has to look at path.status.
bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const {
  path.ClearCorners();
  if (!valid()) return false;
  dtPolyRef startRef = 0;
  dtPolyRef endRef = 0;
  glm::vec3 start;
  glm::vec3 end;
  const glm::vec3 snap(kSnapMetres);
  if (!Nearest(*detour_, from, snap, startRef, start) || !Nearest(*detour_, to, snap, endRef, end)) return false;
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int polyCount = 0;
  const auto s = ToDetour(start);
  const auto e = ToDetour(end);
  const dtStatus status = detour_->query->findPath(startRef, endRef, s.data(), e.data(), &detour_->filter, polys.data(),
                                                   &polyCount, kMaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) return false;
  // A partial path ends at the reachable point nearest the goal.
  std::array<float, 3> goal = e;
  // When the goal cannot be reached, the chain ends at some polygon other than the goal's.
  const bool partial = polys[static_cast<size_t>(polyCount - 1)] != endRef;
  if (partial)
    detour_->query->closestPointOnPoly(polys[static_cast<size_t>(polyCount - 1)], e.data(), goal.data(), nullptr);
  std::vector<float> corners(kMaxCorners * 3);
  std::vector<unsigned char> flags(kMaxCorners);
  std::vector<dtPolyRef> refs(kMaxCorners);
  int cornerCount = 0;
  if (dtStatusFailed(detour_->query->findStraightPath(s.data(), goal.data(), polys.data(), polyCount, corners.data(),
                                                      flags.data(), refs.data(), &cornerCount, kMaxCorners)))
    return false;
  for (int i = 0; i < cornerCount; ++i)
    path.corners.emplace_back(corners[static_cast<size_t>(i * 3)], corners[static_cast<size_t>(i * 3 + 1)],
                              corners[static_cast<size_t>(i * 3 + 2)]);
  path.status = partial ? NavMeshPath::Status::Partial : NavMeshPath::Status::Complete;
  return cornerCount > 0;
}

// Casts a ray along the mesh surface in the horizontal direction given, ignoring its y. Zero also
// stands for no mesh, no direction, or a start too far from the mesh.
float NavMesh::DistanceToEdge(const glm::vec3& from, const glm::vec3& direction, float maxDistance) const {
  if (!valid()) return 0.0f;
  glm::vec3 d(direction.x, 0.0f, direction.z);
  if (glm::length(d) < 1e-6f) return 0.0f;
  d = glm::normalize(d);
  dtPolyRef startRef = 0;
  glm::vec3 start;
  if (!Nearest(*detour_, from, glm::vec3(kSnapMetres), startRef, start)) return 0.0f;
  const auto s = ToDetour(start);
  const auto e = ToDetour(start + d * maxDistance);
  float t = 0.0f;
  float normal[3];
  // A full list does not make the cast fail; Detour still computes t, the one result used here.
  std::array<dtPolyRef, 64> visited{};
  int visitedCount = 0;
  if (dtStatusFailed(detour_->query->raycast(startRef, s.data(), e.data(), &detour_->filter, &t, normal, visited.data(),
                                             &visitedCount, static_cast<int>(visited.size()))))
    return 0.0f;
  // t is a fraction of the ray: 0.25 of 40 is 10. Without a hit it is FLT_MAX, which the cap turns
  // into maxDistance.
  return std::min(t, 1.0f) * maxDistance;
}

// Only the start is snapped to the mesh; the end is used as given, and the cast compares positions
// in the horizontal plane.
bool NavMesh::SegmentOnMesh(const glm::vec3& from, const glm::vec3& to) const {
  if (!valid()) return false;
  dtPolyRef startRef = 0;
  glm::vec3 start;
  if (!Nearest(*detour_, from, glm::vec3(kSnapMetres), startRef, start)) return false;
  const auto s = ToDetour(start);
  const auto e = ToDetour(to);
  float t = 0.0f;
  float normal[3];
  std::array<dtPolyRef, 256> visited{};
  int visitedCount = 0;
  if (dtStatusFailed(detour_->query->raycast(startRef, s.data(), e.data(), &detour_->filter, &t, normal, visited.data(),
                                             &visitedCount, static_cast<int>(visited.size()))))
    return false;
  return t >= 1.0f;  // FLT_MAX when the line reaches the end without meeting an edge
}

}  // namespace engine
