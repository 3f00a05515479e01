#pragma once
// What a route line asks of the level: to keep its points as places where a stuck bus can be put
// back on the road (the level's bus-reset service).

#include "engine/core/GameObject.h"

namespace game {

class ResetPoints {
 public:
  virtual ~ResetPoints() = default;
  // Appends `point` (its position when a reset comes) after the points already kept.
  virtual void AddResetPoint(engine::Ref<engine::GameObject> point) = 0;
};

}  // namespace game
