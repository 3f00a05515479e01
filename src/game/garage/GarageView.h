#pragma once
// The garage's 3D view: while the garage's panel is open, its camera looks at the bus on the
// turning platform in place of the menu's street camera.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class GarageView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> garageCamera;  // shown while the panel is open
  engine::Ref<engine::GameObject> menuCamera;    // hidden meanwhile

  void OnEnable() override;
  void OnDisable() override;

  static void Register(engine::Registry& registry);

 private:
  void Look(bool inGarage);
};

}  // namespace game
