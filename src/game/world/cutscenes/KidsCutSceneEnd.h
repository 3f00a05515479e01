#pragma once
// The far side of a crossing: the first walker tagged "Kid" to arrive ends the crossing scene.
// The driving camera sees far again, the driving panel and the traffic come back, the bus is let
// go, the screen's signal display goes (at a school crossing) and the crossing's camera is
// removed, so later arrivals change nothing.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class KidsCutSceneEnd : public engine::Component {
 public:
  engine::Ref<engine::GameObject> cam;  // the crossing's camera, with its MoveCamera
  bool schoolCrossing = false;

  static constexpr float kDrivingFarClip = 500.0f;  // metres

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);

 private:
  bool ended_ = false;  // the camera goes at the end of the frame; a second arrival meanwhile waits for nothing
};

}  // namespace game
