/*
 * Finds the world's settings component, or creates one on an object kept across scene loads, so
 * the statics that take a world need no instance from their caller. They all go through the same
 * lookup, so even reading the mode can add an object to the world.
 */
#include "packages/vehicle/VehicleSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace vehicle {

VehicleSettings& VehicleSettings::Of(engine::World& world) {
  if (auto* found = world.FindObjectOfType<VehicleSettings>()) return *found;
  engine::GameObject& holder = world.CreateObject("VehicleSettings");
  world.DontDestroyOnLoad(holder);
  return holder.AddComponent<VehicleSettings>();
}

void VehicleSettings::UseInputMode(int mode) {
  // The check comes before the cast, which would turn 3 into an InputMode without complaint.
  if (mode >= 0 && mode <= 2) inputMode = static_cast<InputMode>(mode);
}

void VehicleSettings::SetInputMode(engine::World& world, InputMode mode) { Of(world).inputMode = mode; }

InputMode VehicleSettings::GetInputMode(engine::World& world) { return Of(world).inputMode; }

bool VehicleSettings::ApplyControlType(engine::World& world, std::string_view controlType) {
  const std::optional<InputMode> mode = InputModeForControlType(controlType);
  // Leaving here for an unknown name also avoids the lookup that could create the settings object.
  if (!mode) return false;
  SetInputMode(world, *mode);
  return true;
}

void VehicleSettings::Register(engine::Registry& registry) {
  registry.Add<VehicleSettings>("VehicleSettings")
      .Field("inputMode", &VehicleSettings::inputMode)
      .Field("steerSensitivity", &VehicleSettings::steerSensitivity)
      .Field("steerGravity", &VehicleSettings::steerGravity)
      .Field("tiltForFullLock", &VehicleSettings::tiltForFullLock)
      .Field("tiltDeadZone", &VehicleSettings::tiltDeadZone)
      .Op("UseInputMode", &VehicleSettings::UseInputMode);
}

}  // namespace vehicle
