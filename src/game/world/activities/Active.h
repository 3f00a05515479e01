#pragma once
// The arrival trigger of a passenger stop or of the level's last stop: it holds the bus, turns the
// view and the option wheel to the doors and asks the driver to open them (the doors open by
// themselves a few seconds later); the last stop marks the level's pass area or its closing
// cutscene. Any collider also shows the trigger's extra objects when `active` is set. Stays armed:
// only the cutscene stop switches its collider off.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class RoadsideLevel;

class Active : public engine::Component {
 public:
  using ObjectList = std::vector<engine::Ref<engine::GameObject>>;
  static constexpr const char* kMessage = "PLEASE OPEN THE DOOR FOR PASSENGERS";

  engine::Ref<engine::GameObject> obj;  // the stop's marker, hidden on arrival
  bool disableObj = false;              // the arrival behaviour is on
  bool LevelPassed = false;             // the level's last stop
  bool CutScene = false;                // the last stop plays a closing cutscene
  engine::Ref<engine::GameObject> cutScene;
  ObjectList p;             // hidden on arrival at an intermediate or a cutscene stop
  ObjectList activeObject;  // shown when the trigger is entered
  bool active = false;      // show activeObject

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);

 private:
  void Arrive(RoadsideLevel& level);
  void HoldBus(RoadsideLevel& level);
  void AskForDoors(RoadsideLevel& level);
};

}  // namespace game
