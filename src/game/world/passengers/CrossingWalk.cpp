/*
 * Advances a walker by one frame along its route and holds no state between frames: the caller
 * owns the index and passes it in again.
 */
#include "game/world/passengers/CrossingWalk.h"

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "game/world/passengers/WalkStep.h"

namespace game {

CrossingWalk::Result CrossingWalk::Step(engine::GameObject& walker, const Route& route, int& currentWaypoint,
                                        float speed, float seconds) {
  const int count = static_cast<int>(route.size());
  // With three points, an index of 3 or -1 starts over at 0.
  if (currentWaypoint < 0 || currentWaypoint >= count) {
    currentWaypoint = 0;
    if (count == 0) return Result::Finished;
  }
  engine::Transform& figure = walker.transform();
  const engine::GameObject* point = route[static_cast<size_t>(currentWaypoint)].Get();
  if (point != nullptr && glm::distance(figure.position(), point->transform().position()) > kReachDistance) {
    WalkStep::Toward(figure, point->transform(), speed, seconds);
    return Result::Walked;
  }
  ++currentWaypoint;
  if (currentWaypoint < count) return Result::NextPoint;
  // The index is back at 0, so a further call walks the route again unless the caller stops.
  currentWaypoint = 0;
  return Result::Finished;
}

}  // namespace game
