#pragma once
// On each bus: while enabled, hides the level's falling leaves every 25 seconds. It never shows
// them (the ActivateLeaves zones do), so leaves shown by a zone fall until the next tick. A bus
// starts with it disabled; the first zone enables it, and later zones do not restart the count.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class LeavesSystem : public engine::Component {
 public:
  static constexpr float kTickSeconds = 25.0f;

  void OnEnable() override;
  void OnDisable() override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine HideLeaves();
};

}  // namespace game
