#pragma once
// The player's drivable vehicle as the game sees it: engine and control flags, speed and top speed.
// Stand-in until the raycast vehicle is built: holds the flags and the speed it is given, drives nothing.

#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace vehicle {

class VehicleController : public engine::Component {
 public:
  bool engineRunning = false;  // the engine turns; with it off the vehicle gives no drive
  bool canControl = true;      // the player's input reaches the vehicle
  float speed = 0.0f;          // km/h, forward or back (never negative)
  float maxspeed = 220.0f;     // km/h; cruise control lowers it

  // The vehicle the player drives: the one that became active last among those active in the
  // scene (a level activates only its chosen bus, so that is the one). Null when there is none.
  static VehicleController* ActivePlayer(engine::World& world);

  void OnEnable() override;

 private:
  long long enabledFrame_ = -1;  // frame of the last activation; later wins in ActivePlayer
};

}  // namespace vehicle
