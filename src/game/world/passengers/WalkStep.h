#pragma once
// One frame of a walker's stride toward a waypoint: the move at walking speed and the turn that
// makes the figure face where it walks, upright (only the turn about the vertical axis is kept).

#include "engine/core/Transform.h"

namespace game {

class WalkStep {
 public:
  // Within this distance (metres) a waypoint counts as reached.
  static constexpr float kReachDistance = 0.1f;

  // `figure` has reached `point`.
  static bool Reached(const engine::Transform& figure, const engine::Transform& point);
  // Moves `figure` toward `point` by at most speed x seconds (metres per second, seconds) and turns
  // it toward the point by the factor 2 x speed x seconds.
  static void Toward(engine::Transform& figure, const engine::Transform& point, float speed, float seconds);
};

}  // namespace game
