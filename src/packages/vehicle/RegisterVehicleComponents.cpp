#include "packages/vehicle/RegisterVehicleComponents.h"

#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "packages/vehicle/ComputerDriver.h"
#include "packages/vehicle/GearButton.h"
#include "packages/vehicle/PedalButton.h"
#include "packages/vehicle/PlayerDriver.h"
#include "packages/vehicle/ReplayDriver.h"
#include "packages/vehicle/SteerButton.h"
#include "packages/vehicle/SteeringWheelControl.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleSettings.h"
#include "packages/vehicle/VehicleWheel.h"

namespace vehicle {

namespace {

// A field declared in a base class, seen as a field of the registered class.
template <class Derived, class F, class Base>
F Derived::*AsDerived(F Base::*member) {
  return static_cast<F Derived::*>(member);
}

// The touch-control basics every on-screen control shares with the engine's Selectable.
template <class T>
void SelectableFields(engine::TypeBuilder<T>& type) {
  type.Field("interactable", AsDerived<T>(&engine::Selectable::interactable))
      .Field("targetGraphic", AsDerived<T>(&engine::Selectable::targetGraphic))
      .Field("normalColor", AsDerived<T>(&engine::Selectable::normalColor))
      .Field("pressedColor", AsDerived<T>(&engine::Selectable::pressedColor))
      .Field("disabledColor", AsDerived<T>(&engine::Selectable::disabledColor));
}

void RegisterController(engine::Registry& registry) {
  using V = VehicleController;
  registry.Add<V>("VehicleController")
      .Field("engineRunning", &V::engineRunning)
      .Field("canControl", &V::canControl)
      .Field("speed", &V::speed)
      .Field("maxspeed", &V::maxspeed)
      .Field("fuelTank", &V::fuelTank)
      .Field("fuelCapacity", &V::fuelCapacity)
      .Field("wheels", &V::wheels)
      .Field("maxEngineTorque", &V::maxEngineTorque)
      .Field("maxEnginePower", &V::maxEnginePower)
      .Field("idleRpm", &V::idleRpm)
      .Field("peakTorqueRpm", &V::peakTorqueRpm)
      .Field("maxEngineRpm", &V::maxEngineRpm)
      .Field("engineBraking", &V::engineBraking)
      .Field("gearbox", &V::gearbox)
      .Field("gearRatios", &V::gearRatios)
      .Field("reverseRatio", &V::reverseRatio)
      .Field("finalDrive", &V::finalDrive)
      .Field("shiftUpRpm", &V::shiftUpRpm)
      .Field("shiftDownRpm", &V::shiftDownRpm)
      .Field("shiftTime", &V::shiftTime)
      .Field("currentGear", &V::currentGear)
      .Field("neutral", &V::neutral)
      .Field("airDragArea", &V::airDragArea)
      .Field("rollingResistance", &V::rollingResistance)
      .Field("airDensity", &V::airDensity)
      .Field("brakeForce", &V::brakeForce)
      .Field("handbrakeForce", &V::handbrakeForce)
      .Field("maxSteerAngle", &V::maxSteerAngle)
      .Field("highSpeedSteerAngle", &V::highSpeedSteerAngle)
      .Field("highSpeedSteerSpeed", &V::highSpeedSteerSpeed)
      .Field("steerSpeed", &V::steerSpeed)
      .Field("fuelPerSecondAtFullThrottle", &V::fuelPerSecondAtFullThrottle)
      .Field("idleFuelPerSecond", &V::idleFuelPerSecond)
      .Field("centerOfMass", &V::centerOfMass)
      .Field("rollInfluence", &V::rollInfluence)
      .Op("ShiftTo", &V::ShiftTo)
      .Op("MakeActivePlayer", &V::MakeActivePlayer)
      .Op("Refuel", &V::Refuel);
}

void RegisterWheel(engine::Registry& registry) {
  using W = VehicleWheel;
  registry.Add<W>("VehicleWheel")
      .Field("radius", &W::radius)
      .Field("suspensionDistance", &W::suspensionDistance)
      .Field("spring", &W::spring)
      .Field("damper", &W::damper)
      .Field("maxSuspensionForce", &W::maxSuspensionForce)
      .Field("grip", &W::grip)
      .Field("steer", &W::steer)
      .Field("powered", &W::powered)
      .Field("brake", &W::brake)
      .Field("handbrake", &W::handbrake)
      .Field("deflated", &W::deflated)
      .Field("deflatedRadiusLoss", &W::deflatedRadiusLoss)
      .Field("deflatedRollingResistance", &W::deflatedRollingResistance);
}

void RegisterDrivers(engine::Registry& registry) {
  registry.Add<PlayerDriver>("PlayerDriver")
      .Field("vehicle", &PlayerDriver::vehicle)
      .Field("useOnScreenControls", &PlayerDriver::useOnScreenControls);
  registry.Add<ReplayDriver>("ReplayDriver")
      .Field("vehicle", &ReplayDriver::vehicle)
      .Op("Record", &ReplayDriver::Record)
      .Op("Play", &ReplayDriver::Play)
      .Op("Stop", &ReplayDriver::Stop);
  using C = ComputerDriver;
  registry.Add<C>("ComputerDriver")
      .Field("vehicle", &C::vehicle)
      .Field("driving", &C::driving)
      .Field("waypoints", &C::waypoints)
      .Field("waypointObjects", &C::waypointObjects)
      .Field("loop", &C::loop)
      .Field("targetSpeed", &C::targetSpeed)
      .Field("minimumBendSpeed", &C::minimumBendSpeed)
      .Field("lateralGrip", &C::lateralGrip)
      .Field("laneOffset", &C::laneOffset)
      .Field("reachRadius", &C::reachRadius)
      .Field("lookAhead", &C::lookAhead)
      .Field("lookAheadPerSpeed", &C::lookAheadPerSpeed)
      .Field("comfortableBraking", &C::comfortableBraking)
      .Field("hasStopPoint", &C::hasStopPoint)
      .Field("stopPoint", &C::stopPoint)
      .Field("stopTolerance", &C::stopTolerance)
      .Op("StartDriving", &C::StartDriving)
      .Op("StopDriving", &C::StopDriving)
      .Op("StopAt", &C::StopAt)
      .Op("ClearStop", &C::ClearStop);
}

void RegisterControls(engine::Registry& registry) {
  auto pedal = registry.Add<PedalButton>("PedalButton");
  SelectableFields(pedal);
  pedal.Field("GasBtn", &PedalButton::GasBtn)
      .Field("BreakBtn", &PedalButton::BreakBtn)
      .Field("pressing", &PedalButton::pressing)
      .Field("sensitivity", &PedalButton::sensitivity)
      .Field("gravity", &PedalButton::gravity)
      .Op("Press", &PedalButton::Press)
      .Op("Release", &PedalButton::Release);
  auto steer = registry.Add<SteerButton>("SteerButton");
  SelectableFields(steer);
  steer.Field("direction", &SteerButton::direction)
      .Field("pressing", &SteerButton::pressing)
      .Op("Press", &SteerButton::Press)
      .Op("Release", &SteerButton::Release);
  registry.Add<SteeringWheelControl>("SteeringWheelControl")
      .Field("maximumAngle", &SteeringWheelControl::maximumAngle)
      .Field("returnSpeed", &SteeringWheelControl::returnSpeed)
      .Op("LetGo", &SteeringWheelControl::LetGo);
  auto gear = registry.Add<GearButton>("GearButton");
  SelectableFields(gear);
  gear.Field("onClick", AsDerived<GearButton>(&engine::Button::onClick))
      .Field("gearSlider", &GearButton::gearSlider)
      .Field("gearDirection", &GearButton::gearDirection)
      .Op("Toggle", &GearButton::Toggle)
      .Op("Press", std::function<void(GearButton&)>([](GearButton& b) { b.Press(); }));
  registry.Add<VehicleSettings>("VehicleSettings")
      .Field("inputMode", &VehicleSettings::inputMode)
      .Field("steerSensitivity", &VehicleSettings::steerSensitivity)
      .Field("steerGravity", &VehicleSettings::steerGravity)
      .Field("tiltForFullLock", &VehicleSettings::tiltForFullLock)
      .Field("tiltDeadZone", &VehicleSettings::tiltDeadZone)
      .Op("UseInputMode", &VehicleSettings::UseInputMode);
}

void RegisterCamera(engine::Registry& registry) {
  using C = VehicleCamera;
  registry.Add<C>("VehicleCamera")
      .Field("mode", &C::mode)
      .Field("target", &C::target)
      .Field("distance", &C::distance)
      .Field("height", &C::height)
      .Field("lookHeight", &C::lookHeight)
      .Field("followSmoothing", &C::followSmoothing)
      .Field("turnSmoothing", &C::turnSmoothing)
      .Field("cabinEye", &C::cabinEye)
      .Field("cabinLookAhead", &C::cabinLookAhead)
      .Op("ToggleMode", &C::ToggleMode)
      .Op("SetMode", &C::SetMode)
      .Op("Snap", &C::Snap);
}

}  // namespace

void RegisterVehicleComponents(engine::Registry& registry) {
  RegisterController(registry);
  RegisterWheel(registry);
  RegisterDrivers(registry);
  RegisterControls(registry);
  RegisterCamera(registry);
}

}  // namespace vehicle
