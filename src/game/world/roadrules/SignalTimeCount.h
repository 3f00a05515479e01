#pragma once
// The scene's signal clock: each time it is switched on it gives every signal zone its red
// countdown and restarts the junctions' light cycles from the beginning, so the lamps and the
// countdowns start together.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class SignalTimeCount : public engine::Component {
 public:
  static engine::Ref<SignalTimeCount> Instance;

  std::vector<engine::Ref<engine::GameObject>> signalTimeCheck;  // objects carrying a TrafficLightStatus
  std::vector<engine::Ref<engine::GameObject>> signals;          // the light cycles to restart
  std::vector<float> count;                                      // seconds of red of signalTimeCheck[i] at index i

  static constexpr float kRestartSeconds = 0.5f;

  void OnEnable() override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
