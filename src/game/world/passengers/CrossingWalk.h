#pragma once
// One frame of a crossing walker (a child or an animal crossing in front of a held bus): it walks
// its route point by point and, at the end, stops and is removed a little later. Children and
// animals differ only in how they animate, so KidsAi and AnimalAi share this step.

#include <vector>

#include "engine/core/GameObject.h"

namespace game {

class CrossingWalk {
 public:
  using Route = std::vector<engine::Ref<engine::GameObject>>;

  // Within this distance (metres) of a route point the walker takes the next one.
  static constexpr float kReachDistance = 0.5f;
  // Seconds (game time) a walker stays after reaching the end of its route.
  static constexpr float kRemoveDelay = 3.0f;

  enum class Result {
    Walked,     // moved toward the current point: the walker animates its walk
    NextPoint,  // reached the current point and took the next one, without moving this frame
    Finished,   // reached the last point: the walker stops and goes
  };

  // Moves `walker` toward route[currentWaypoint] by at most speed x seconds (metres per second,
  // seconds), turning it upright toward the point, or takes the next point when it is within
  // kReachDistance. A point left empty counts as reached. An empty route is finished at once.
  static Result Step(engine::GameObject& walker, const Route& route, int& currentWaypoint, float speed, float seconds);
};

}  // namespace game
