#pragma once
// The vehicle package's settings for one game session: the touch input mode and how fast the
// on-screen controls and the tilt move the player's inputs. Lives on one object that survives scene
// loads ("VehicleSettings"), made the first time someone asks for it; a scene may also carry its
// own VehicleSettings component, which is then the one used.

#include <string_view>

#include "engine/core/Component.h"
#include "packages/vehicle/InputMode.h"

namespace engine {
class World;
}

namespace engine {
class Registry;
}

namespace vehicle {

class VehicleSettings : public engine::Component {
 public:
  InputMode inputMode = InputMode::TouchButtons;
  // Steer buttons: how fast the steering moves toward a held button and back to centre, in full
  // travels (0 to 1) per second.
  float steerSensitivity = 3.0f;
  float steerGravity = 4.0f;
  // Tilt: the sideways tilt (in g, or the Steer axis of a keyboard or stick standing in for it)
  // that gives full lock, and the dead zone around level.
  float tiltForFullLock = 0.5f;
  float tiltDeadZone = 0.05f;

  // Sets the mode by number (0 buttons, 1 steering wheel, 2 tilt), for scene buttons; other
  // numbers change nothing.
  void UseInputMode(int mode);

  // The session's settings: the active VehicleSettings in the world, else a new persistent one.
  static VehicleSettings& Of(engine::World& world);
  // Shorthands for the game's control-type switch.
  static void SetInputMode(engine::World& world, InputMode mode);
  static InputMode GetInputMode(engine::World& world);
  // Applies a control type name ("ButtonControl", "SteeringControl", "Gyro"); returns false and
  // changes nothing for any other text.
  static bool ApplyControlType(engine::World& world, std::string_view controlType);

  static void Register(engine::Registry& registry);
};

}  // namespace vehicle
