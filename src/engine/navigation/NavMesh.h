#pragma once
// The navigation mesh of a level: the surface a vehicle may drive on, built from triangles
// (the road ribbons) and asked for the nearest point on it and for paths across it. Detour and
// Recast stay behind this header; positions are world metres.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class DetourNavMesh;

struct NavMeshBuildSettings {
  float cellSize = 0.5f;        // metres, the grid the surface is sampled on
  float cellHeight = 0.2f;      // metres
  float agentRadius = 1.0f;     // metres kept clear of the surface's edges
  float agentHeight = 3.0f;     // metres of clearance above the surface
  float agentMaxClimb = 0.5f;   // metres, steps a vehicle rolls over
  float agentMaxSlope = 30.0f;  // degrees
  int tileCells = 256;          // cells along a square tile's side
};

struct NavMeshHit {
  glm::vec3 position{0.0f};  // the point on the mesh
  float distance = 0.0f;     // metres from the point asked about
  bool hit = false;
};

struct NavMeshPath {
  enum class Status { Complete, Partial, Invalid };
  Status status = Status::Invalid;
  std::vector<glm::vec3> corners;  // from the start to the end (or the reachable point nearest it)
  void ClearCorners() {
    corners.clear();
    status = Status::Invalid;
  }
};

class NavMesh {
 public:
  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Builds the mesh from triangles (three indices into `vertices` a triangle), replacing the one
  // before. Empty on success, otherwise what went wrong.
  std::string Build(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& indices,
                    const NavMeshBuildSettings& settings = {});
  // The built mesh as bytes, and a mesh made again from them (what a content build would store).
  std::vector<std::uint8_t> Serialize() const;
  std::string Load(const std::vector<std::uint8_t>& bytes);
  // A fingerprint of what a build is made from (triangles and settings): a stored mesh made from
  // other roads, or with other settings, has another one.
  static std::uint64_t InputHash(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& indices,
                                 const NavMeshBuildSettings& settings);

  bool valid() const;
  int polygonCount() const;
  int tileCount() const;
  // Counts the meshes built or loaded into this one: answers kept from an older revision are stale.
  std::uint64_t revision() const { return revision_; }

  // The point of the mesh nearest to `point` within `maxDistance` metres (horizontally and up and
  // down); hit.hit is false when there is none.
  bool SamplePosition(const glm::vec3& point, NavMeshHit& hit, float maxDistance) const;
  // The path from `from` to `to`, each first moved onto the mesh within 2 m; true when a path was
  // found (Complete, or Partial when `to` cannot be reached and the path ends nearest to it).
  bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const;
  // Whether the straight line from `from` to `to` stays on the mesh (both ends on it within 2 m).
  bool SegmentOnMesh(const glm::vec3& from, const glm::vec3& to) const;
  // Metres from `from` (moved onto the mesh within 2 m) along the ground `direction` to the mesh's
  // edge, at most `maxDistance`; 0 when `from` is off the mesh.
  float DistanceToEdge(const glm::vec3& from, const glm::vec3& direction, float maxDistance) const;

 private:
  std::unique_ptr<DetourNavMesh> detour_;
  std::uint64_t revision_ = 0;
};

}  // namespace engine
