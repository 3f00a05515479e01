#pragma once
// Makes the number of its text element count up from 0 to a target, one step a frame: the
// passenger count and the fare of a career job.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class SmoothCount : public engine::Component {
 public:
  float desiredCount = 0.0f;  // the target of the running count

  // Frames the count takes per unit of `t`: t = 10 gives 300 frames, 10 s at 30 frames a second.
  static constexpr float kFramesPerUnit = 30.0f;

  // Stops a running count of this component and, `d` seconds (game time) later, counts up to
  // `value` over t x 30 frames. A target of 0 or less writes nothing.
  void StartSmoothCount(float t, float value, float d);

  static void Register(engine::Registry& registry);

 private:
  engine::Routine wait(float t, float d);
  void Write(float c);

  engine::RoutineId running_ = 0;
};

}  // namespace game
