#pragma once
// The route line as the bus drives it: the navigation path's corners run along the inside of every
// bend and across the whole carriageway; drawn for the driver, the line keeps to the right-hand
// half of the road (traffic keeps right), in the middle of it, where the mesh tells the road's
// width, and comes back to the path at its two ends (the bus, the stop).

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class NavMesh;
}

namespace game {

class RouteLane {
 public:
  static constexpr float kStep = 4.0f;         // metres between the line's points before thinning
  static constexpr float kReach = 12.0f;       // metres looked across the road to each side
  static constexpr float kEdgeMargin = 0.75f;  // metres kept from the mesh's edge
  static constexpr int kSmoothing = 4;         // points either side each offset is averaged over
  static constexpr float kFlat = 0.1f;         // metres: a point this close to its neighbours' line goes

  // The line's points for a path with these corners on `mesh`.
  static std::vector<glm::vec3> Points(const std::vector<glm::vec3>& corners, const engine::NavMesh& mesh);
};

}  // namespace game
