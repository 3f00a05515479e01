#pragma once
// The hotel arrival: from the moment its object is shown the driving view gives way to the
// scene's own camera, the hotel door opens (it stays shut in school mode) and the passengers walk
// out towards the bus one after another. The scene's animation ends it: EndCutScene puts the
// driver at the door camera with the doors about to open for boarding, EndCutScene2 passes the
// level instead.

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class HotelCutScene : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  engine::Ref<engine::Animator> HotelDoorAnim;  // disabled until the door opens
  ObjectRef VehicleCamera;
  ObjectRef CutSceneCamera;           // read by no operation
  std::vector<ObjectRef> Passengers;  // each with a PassengerHotelAi
  ObjectRef BusPassenger;             // shown in the bus afterwards
  bool schoolMode = false;            // the door stays shut

  static constexpr float kStartDelay = 2.5f;     // seconds from the scene's start to the door
  static constexpr float kPassengerGap = 0.35f;  // seconds between two passengers

  void Start() override;

  void StartCutScene();
  void StartMovingPassengers();
  void EndCutScene();
  void EndCutScene2();

  static void Register(engine::Registry& registry);

 private:
  engine::Routine NextFrame();
  engine::Routine move();
};

}  // namespace game
