#pragma once
// The settings of one level, applied 1.5 s (game time) after its level object starts: the fuel in
// the tank, the road traffic, snow and dirt on the bus, the extra cabin buttons, the bus's start
// pose, the passengers of the first stop, the objective, and whether the level opens on its
// cutscene or on the driving screen. It runs after the controller and the career script have
// placed the bus, so the pose set here is the one the level starts from.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class GameHandler;

class LevelStartingScript : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  // Seconds (game time) from the level object's start to the settings.
  static constexpr double kSettingsDelay = 1.5;
  // Material floats of a dirty bus body.
  static constexpr float kDirtAmount = 0.5f;
  static constexpr float kDirtyShine = 0.0f;

  ObjectRef LevelStartPoint;  // the bus starts at its world position and rotation
  ObjectRef startCutScene;
  bool haveStartCutScene = false;  // open on the cutscene instead of the driving screen
  ObjectList frontDoorPassenger;   // objects with a PassengerAI, boarding through the front door
  ObjectList MidDoorPassenger;     // and through the middle door
  bool havePassengers = false;
  ObjectRef VehicleCamera;  // the driving camera
  bool haveTraffic = true;  // false switches off the scene object named "TrafficHolder"
  std::string LevelObjective;
  float fuelAmount = 100.0f;  // fuel units in the tank at the start
  bool haveDirt = false;
  bool disableAllExtraBtn = false;  // leave the controller's OffBtns hidden
  bool haveSnow = false;
  bool haveCrane = false;
  ObjectRef Crane;  // handed to the controller when haveCrane
  bool haveSittingPassenger = false;

  void Start() override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine ApplySettings();
  void SetUpBus(GameHandler& handler);
  void SetUpPassengers(GameHandler& handler);
  void SetUpScreens(GameHandler& handler);
  void SetUpBusLooks(GameHandler& handler);
};

}  // namespace game
