#pragma once
// The route guidance: four times a second it finds the way on the navigation mesh from the bus to
// the nearest stop still to be served (or, once every stop is served, to the level's final
// destination) and draws it as a line in the world, which the minimap shows too: through the
// path's corners, moved to the right-hand half of the road (RouteLane).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/LineRenderer.h"
#include "game/modes/RouteLane.h"

namespace engine {
class Registry;
}

namespace game {

class MiniMapManager : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  static constexpr float kStartDelay = 2.0f;       // seconds after the level loads
  static constexpr float kStepSeconds = 0.25f;     // between two guidance steps
  static constexpr float kTargetSnap = 2.0f;       // metres: a final destination off the mesh is skipped
  static constexpr float kStopSnap = 5.0f;         // metres: a stop off the mesh is skipped
  static constexpr float kArrivedAtTarget = 0.5f;  // metres: the line is no longer updated
  static constexpr float kStopReached = 10.0f;     // metres: the stop is dropped

  ObjectRef player;                     // the bus
  std::vector<ObjectRef> destinations;  // stops still to be guided to, nearest first
  engine::Ref<engine::LineRenderer> lineRenderer;
  ObjectRef busstation;         // final destination
  ObjectRef schoolDestination;  // final destination of the school-bus variant
  engine::NavMeshPath path;     // its corners are the line's points
  // The line drawn down the middle of the road's right-hand half (RouteLane) rather than through
  // the path's corners.
  bool keepRight = true;

  void Awake() override;
  void StartUpdating();
  // One guidance step.
  void MyUpdate();

  // The current target (empty before the first step that found one), and the nearest stop's index.
  const glm::vec3& destination() const { return destination_; }
  int nearestIndex() const { return nearestDestinationIndex; }
  int steps() const { return steps_; }

  static void Register(engine::Registry& registry);

 private:
  engine::Routine Updating();
  void GuideToFinal();
  void GuideToStop();
  void Scan(const engine::NavMesh& mesh);
  void Draw();
  glm::vec3 BusPosition() const;

  glm::vec3 destination_{0.0f};
  float nearestDistance = 0.0f;
  engine::NavMeshHit hit;
  int nearestDestinationIndex = -1;
  glm::vec3 nearestPoint_{0.0f};  // the mesh point sampled for the nearest stop
  int steps_ = 0;
  RouteLane lane_;  // the line drawn last, and what the mesh answered for it
};

}  // namespace game
