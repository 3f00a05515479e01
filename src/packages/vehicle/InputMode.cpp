/*
 * Matches the whole text, case included, so "gyro" or empty text gives nullopt rather than a
 * default mode.
 */
#include "packages/vehicle/InputMode.h"

namespace vehicle {

std::optional<InputMode> InputModeForControlType(std::string_view controlType) {
  if (controlType == "ButtonControl") return InputMode::TouchButtons;
  if (controlType == "SteeringControl") return InputMode::SteeringWheel;
  if (controlType == "Gyro") return InputMode::Tilt;
  return std::nullopt;
}

}  // namespace vehicle
