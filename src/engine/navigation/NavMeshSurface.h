#pragma once
// Builds the level's navigation mesh from its drivable road surface as it starts: the
// road ribbons (RoadRenderer surfaces) under `sources` whose object names begin with one of
// `parts` ("Piece", "Patch": road pieces and junction patches, not pavements). The first active
// surface of a world is the one NavMeshSurface::Current finds.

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

  void Start() override;
  // Builds again from the roads as they are now.
  void BuildNavMesh();

  const NavMesh& navMesh() const { return mesh_; }
  float lastBuildMilliseconds() const { return buildMilliseconds_; }

  // The navigation mesh of the world's first active surface, or null when there is none.
  static const NavMesh* Current(const World& world);
  // The drivable triangles the surface would build from, in world metres.
  void CollectTriangles(std::vector<glm::vec3>& vertices, std::vector<std::uint32_t>& indices) const;

  static void Register(Registry& registry);

 private:
  NavMesh mesh_;
  float buildMilliseconds_ = 0.0f;
};

}  // namespace engine
