#pragma once
// The train's side of a railway crossing, on the object of the train's pass animator: the pass's
// clip events lower the crossing's barriers as it starts (holding the road's traffic at the
// barriers' stop lines) and, at its end, hand the crossing back (TrainActivator.OpenStick), whose
// barriers then lift and let the traffic go.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Registry;
}  // namespace engine

namespace traffic {
class TrafficStopLine;
}

namespace game {

class TrainActivator;

class TrainPass : public engine::Component {
 public:
  engine::Ref<TrainActivator> crossing;
  std::vector<engine::Ref<engine::Animator>> barriers;  // bool "Down" lowers them
  std::vector<engine::Ref<traffic::TrafficStopLine>> stopLines;
  bool passing = false;  // between the clip's start and its end

  // Clip events of the pass.
  void LowerBarriers();
  void PassEnded();

  static void Register(engine::Registry& registry);
};

}  // namespace game
