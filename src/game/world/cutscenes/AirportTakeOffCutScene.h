#pragma once
// The airport take-off: from the moment its object is shown the scene's camera shows a plane
// taking off, with the driving view and controls away. The scene's animation ends it (LevelEnd):
// the driving view comes back and the level is passed.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class AirportTakeOffCutScene : public engine::Component {
 public:
  engine::Ref<engine::GameObject> VehicleCamera;
  engine::Ref<engine::GameObject> CutSceneCam;
  bool oneTime = false;  // read by no operation

  void Start() override;
  void LevelEnd();

  static void Register(engine::Registry& registry);
};

}  // namespace game
