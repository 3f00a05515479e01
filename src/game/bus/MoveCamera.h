#pragma once
// A marker on the cutscene camera of the crossing scenes: while it plays, the driving camera is
// blinded (it sees nothing past a metre), so only the cutscene shows. The end of the cutscene
// gives the driving camera its sight back.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace vehicle {
class VehicleCamera;
}

namespace engine {
class Registry;
}

namespace game {

class MoveCamera : public engine::Component {
 public:
  engine::Ref<engine::GameObject> startPosition;   // read by no operation
  engine::Ref<engine::GameObject> endPosition;     // read by no operation
  float speed = 1.0f;                              // read by no operation
  engine::Ref<vehicle::VehicleCamera> vehicleCam;  // the driving camera to blind

  static constexpr float kBlindFarClip = 1.0f;  // metres

  void Start() override;

  static void Register(engine::Registry& registry);

 private:
  float startTime = 0.0f;      // read by no operation
  float journeyLength = 0.0f;  // read by no operation
};

}  // namespace game
