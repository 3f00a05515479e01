#pragma once
// Hides a panel's skip button every time the panel opens, so the button only shows once the
// panel's own flow brings it up.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class OnEnablePanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> skip;  // the skip button

  void OnEnable() override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
