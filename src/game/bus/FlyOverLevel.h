#pragma once
// What the level-start fly-over asks of the level when it lands on the bus: the bus check panel
// that comes next. The level controller provides it (game/core/LevelLink.h).

namespace game {

class FlyOverLevel {
 public:
  virtual ~FlyOverLevel() = default;
  // Shows the panel that asks the driver to check the bus.
  virtual void ShowBusCheckPanel() = 0;
};

}  // namespace game
