#pragma once
// The airport landing: from the moment its object is shown the scene's camera shows a plane
// landing, with the driving view and controls away. The scene's animation ends it (CutSceneEnd):
// the driving view and panel come back, the arriving passenger is shown and, with `levelpass`,
// the level is passed. The steering-wheel controls stay hidden.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class AIrportLandingCutScene : public engine::Component {
 public:
  engine::Ref<engine::GameObject> VehicleCamera;
  engine::Ref<engine::GameObject> CutCamera;
  engine::Ref<engine::GameObject> Passenger;  // shown at the end
  bool levelpass = false;                     // the end passes the level

  void Start() override;
  void CutSceneEnd();

  static void Register(engine::Registry& registry);
};

}  // namespace game
