#pragma once
// The level's navigation mesh over its drivable road surface: the road ribbons (RoadRenderer
// surfaces) under `sources` whose object names begin with one of `parts` ("Piece", "Patch": road
// pieces and junction patches, not pavements). The first active surface of a world is the one
// NavMeshSurface::Current finds.
//
// The mesh is made at content-build time (busgame_navbake writes <generated>/navigation/
// <storedMesh>.navmesh beside the build's other generated assets) and read back as the level
// starts. The stored file carries the fingerprint of the triangles and settings it was made from;
// when it is missing, unreadable or made from other roads, the surface builds the mesh itself
// and logs why ("navigation mesh 'Navigation': stored mesh ... is stale; built on load in 221 ms").

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class Registry;

class NavMeshSurface : public Component {
 public:
  std::vector<Ref<GameObject>> sources;  // roots searched (their whole trees)
  std::vector<std::string> parts;        // name prefixes of the drivable objects; empty takes all
  float cellSize = 0.5f;                 // metres
  float agentRadius = 1.0f;              // metres kept clear of the road's edges
  std::string storedMesh;                // name of the mesh made at content-build time; empty: always built

  enum class Source { None, Stored, Built };

  void Start() override;
  // Builds again from the roads as they are now.
  void BuildNavMesh();

  const NavMesh& navMesh() const { return mesh_; }
  float lastBuildMilliseconds() const { return buildMilliseconds_; }
  // Where the mesh came from as the level started.
  Source source() const { return source_; }
  // Settings the surface builds with (its fields over the defaults).
  NavMeshBuildSettings BuildSettings() const;
  // The file the stored mesh is read from: <generatedDir>/navigation/<storedMesh>.navmesh; empty
  // without a name or a generated folder.
  std::string StoredPath() const;
  // Builds from the roads and writes the mesh to `path` with its fingerprint; empty on success,
  // otherwise what went wrong. What the content build runs.
  std::string BuildAndStore(const std::string& path);

  // The navigation mesh of the world's first active surface, or null when there is none.
  static const NavMesh* Current(const World& world);
  // The drivable triangles the surface would build from, in world metres.
  void CollectTriangles(std::vector<glm::vec3>& vertices, std::vector<std::uint32_t>& indices) const;

  static void Register(Registry& registry);

 private:
  // Reads the stored mesh if it was made from these triangles; why not otherwise.
  std::string LoadStored(std::uint64_t fingerprint);

  NavMesh mesh_;
  float buildMilliseconds_ = 0.0f;
  Source source_ = Source::None;
};

}  // namespace engine
