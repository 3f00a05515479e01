#pragma once
// The arrival bay of a career destination station. When the player's bus drives in it docks the
// bus on the bay's pose, hides the stop's marker, asks the driver to open the door and opens the
// doors by itself a moment later; it fires once per level. When the unloading is over
// (ActivityCompleted, called by the bay's unloading) the level passes 6 s later.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class ActivityLevel;

class CarrerModeActivity : public engine::Component {
 public:
  static constexpr const char* kMessage = "PLEASE OPEN THE DOOR FOR PASSENGERS";
  // Seconds (game time) from the end of the unloading to the level's pass.
  static constexpr double kPassDelay = 6.0;

  engine::Ref<engine::GameObject> BusStation;  // the station's stop; carries a BusStopManager
  bool oneTime = false;                        // the bay has docked the bus
  engine::Ref<engine::GameObject> resetPos;    // its world pose is where the bus is parked

  // Docks the bus the first time an object tagged "Player" enters; anything else is ignored.
  void OnTriggerEnter(engine::Collider& other) override;
  // The unloading is finished: the level passes kPassDelay seconds (game time) later.
  void ActivityCompleted();

  // The object the bay docked (the player's bus), empty before it fired.
  engine::GameObject* dockedVehicle() const { return docked_.Get(); }

  static void Register(engine::Registry& registry);

 private:
  engine::Routine wait();
  void Dock(engine::GameObject& vehicle, ActivityLevel& level);
  void HideStopMarker();

  engine::Ref<engine::GameObject> docked_;
};

}  // namespace game
