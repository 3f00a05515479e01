#pragma once
// The coin pop-up: each time its object is shown its animation starts again from the beginning;
// the end of the animation hides it.

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class Cash : public engine::Component {
 public:
  void OnEnable() override;
  void End();

  static void Register(engine::Registry& registry);
};

}  // namespace game
