#pragma once
// The objective panel's start button: opens the activity the level is waiting for (the crane, the
// flat tyre, the hotel's phone or the bus wash; the first that the controller has armed) and
// plays the purchase chime.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class ObjectivePanel : public engine::Component {
 public:
  void StartLevel();

  static void Register(engine::Registry& registry);
};

}  // namespace game
