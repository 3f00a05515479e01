#pragma once
// Waypoints a bus can follow from the corners of a navigation path (the minimap's route line):
// points a few metres apart, moved toward the right-hand side of the road as far as the mesh
// leaves room, and corners eased so the bus sweeps round them.

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class NavMesh;
}

namespace app {

class NavigationRoute {
 public:
  static constexpr float kStep = 4.0f;       // metres between waypoints
  static constexpr float kKeepRight = 2.0f;  // metres right of the path, where the road allows

  // `mesh` may be null: then the corners are only filled in and eased.
  static std::vector<glm::vec3> Waypoints(const std::vector<glm::vec3>& corners, const engine::NavMesh* mesh);
};

}  // namespace app
