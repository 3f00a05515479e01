#pragma once
// How the player steers on a touch screen. Keyboard and gamepad work in every mode; the mode picks
// which on-screen controls (and whether the device tilt) feed the player's vehicle.

#include <optional>
#include <string_view>

namespace vehicle {

enum class InputMode {
  TouchButtons = 0,   // on-screen pedals and left/right steer buttons
  SteeringWheel = 1,  // on-screen pedals and a steering wheel dragged round by the finger
  Tilt = 2,           // on-screen pedals, steering by tilting the device
};

// The game's control type names: "ButtonControl", "SteeringControl", "Gyro". Any other text
// names no mode.
std::optional<InputMode> InputModeForControlType(std::string_view controlType);

}  // namespace vehicle
