#pragma once
// The panel that ends the career level's opening conversation: taking it leaves the start
// cutscene for the driving view at the bus's doors, with the objective shown.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class JobsPanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> d;              // the start cutscene's object
  engine::Ref<engine::GameObject> VehicleCamera;  // the vehicle camera

  // Leaves the opening conversation for the driving view.
  void TakeJob();

  static void Register(engine::Registry& registry);
};

}  // namespace game
