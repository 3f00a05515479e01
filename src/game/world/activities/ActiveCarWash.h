#pragma once
// A drive-through wash: the bus that drives in is held for 3 s under the sprays while a bar fills
// and a little dirt runs off each frame, then let go; as the level's activity it reports the
// activity done and leaves the bus held, turned about for the way back. It fires once a level.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class ActiveCarWash : public engine::Component {
 public:
  static constexpr float kWashSeconds = 3.0f;
  static constexpr float kDirtPerFrame = 0.001f;  // per rendered frame, not per second
  static constexpr float kIdleAgainSeconds = 5.0f;

  std::vector<engine::Ref<engine::GameObject>> washingParticles;
  float currentDirtAmount = 0.0f;
  engine::Ref<engine::GameObject> StandingPartilce;  // the idle effect while no bus is inside
  bool activaty = false;                             // the wash is the level's activity

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine wait();
  void ShowSprays(bool shown);
};

}  // namespace game
