/*
 * Binds scene-file names to members of the bus component, the gear switch, the counters and the
 * cameras, all from one place instead of from the classes themselves. The public function at the
 * end hands the registry to three helpers in turn, and no class appears in more than one of them.
 * Each helper chains Field for data a scene can set and Op for methods that can be called by name.
 * RegisterBusComponents covers these classes too, through their static Register methods, so a
 * member added to a class may need an entry on both routes.
 */
#include "game/bus/RegisterBusControllerComponents.h"

#include "engine/core/Registry.h"
#include "game/bus/CameraRotate.h"
#include "game/bus/CinematicCamera.h"
#include "game/bus/Door.h"
#include "game/bus/EnableFlares.h"
#include "game/bus/GearSystem.h"
#include "game/bus/MoveCamera.h"
#include "game/bus/Shift.h"
#include "game/bus/SmoothCount.h"
#include "game/bus/TireChangeDrill.h"
#include "game/bus/TireChangeJack.h"
#include "game/bus/myController.h"
#include "packages/vehicle/VehicleCamera.h"

namespace game {

namespace {

// Several options come as a pair: the have flag says the bus owns the feature, the plain one
// whether it is on now. WheelInputSystem::PressWheelBtn flips meal, ac, screen, radio and wifi
// only when their have flag is set, so with haveMeal false, button 0 leaves meal as it was. It
// flips lights, criuse, map and mirror without such a test.
void RegisterBusController(engine::Registry& registry) {
  using C = myController;
  // The string is what scenes use and the member pointer is what the code uses. Removing a member
  // stops this from compiling, but a changed string still compiles and leaves scenes naming
  // something that is no longer registered. Keep the strings as they are, odd spellings included,
  // when renaming members.
  registry.Add<C>("myController")
      .Field("DoorAnim", &C::DoorAnim)
      .Field("FrontDoorAnim", &C::FrontDoorAnim)
      .Field("PassengerCam", &C::PassengerCam)
      .Field("haveWifi", &C::haveWifi)
      .Field("haveMeal", &C::haveMeal)
      .Field("haveRadio", &C::haveRadio)
      .Field("haveScreens", &C::haveScreens)
      .Field("haveShades", &C::haveShades)
      .Field("haveAc", &C::haveAc)
      .Field("haveComfortableSeats", &C::haveComfortableSeats)
      .Field("wifi", &C::wifi)
      .Field("meal", &C::meal)
      .Field("radio", &C::radio)
      .Field("screen", &C::screen)
      .Field("shade", &C::shade)
      .Field("ac", &C::ac)
      .Field("seats", &C::seats)
      .Field("lights", &C::lights)
      .Field("mirror", &C::mirror)
      .Field("criuse", &C::criuse)
      .Field("map", &C::map)
      .Field("sittingPos", &C::sittingPos)
      .Field("movePos", &C::movePos)
      .Field("ArrowCanvas", &C::ArrowCanvas)
      .Field("tracker", &C::tracker)
      .Field("downValue", &C::downValue)
      .Field("PassengerRoute", &C::PassengerRoute)
      .Field("PassengerRouteMidDoor", &C::PassengerRouteMidDoor)
      .Field("PassengerRouteExit", &C::PassengerRouteExit)
      .Field("SittingPassengers", &C::SittingPassengers)
      .Field("SteeringWheelCam", &C::SteeringWheelCam)
      .Field("BreakForce", &C::BreakForce)
      .Field("LeftIndicator", &C::LeftIndicator)
      .Field("RightIndicator", &C::RightIndicator)
      .Field("BrakeLights", &C::BrakeLights)
      .Field("LeftIndicatorStatus", &C::LeftIndicatorStatus)
      .Field("RightIndicatorStatus", &C::RightIndicatorStatus)
      .Field("StartingCutScene", &C::StartingCutScene)
      .Field("busBody", &C::busBody)
      .Field("dirtAmount", &C::dirtAmount)
      .Field("SchoolBusText", &C::SchoolBusText)
      .Field("RainEffect", &C::RainEffect)
      .Field("SnowEffect", &C::SnowEffect)
      .Field("EnterInsideBus", &C::EnterInsideBus)
      .Field("FlatTire", &C::FlatTire)
      .Field("FlatTireCam", &C::FlatTireCam)
      .Field("ExtraTire", &C::ExtraTire)
      .Field("WashCam", &C::WashCam)
      .Field("jackController", &C::jackController)
      .Field("screwMachine", &C::screwMachine)
      .Field("PassengerDropCutScene", &C::PassengerDropCutScene)
      .Field("DropPassengerCamPos", &C::DropPassengerCamPos)
      .Field("Driver", &C::Driver)
      .Op("OpenDoor", &C::OpenDoor)
      .Op("CloseDoor", &C::CloseDoor)
      .Op("LowerTheBus", &C::LowerTheBus)
      .Op("UpperTheBus", &C::UpperTheBus)
      .Op("Switch", &C::Switch)
      .Op("ShowAlertText", &C::ShowAlertText)
      .Op("ActivePassenger", &C::ActivePassenger)
      .Op("SendMessage", &C::SendMessage)
      .Op("EnterInCar", &C::EnterInCar)
      .Op("ChangeFlatTire", &C::ChangeFlatTire)
      .Op("FlatTireDone", &C::FlatTireDone)
      .Op("PlaceStupinyTire", &C::PlaceStupinyTire)
      .Op("StupinyTireDone", &C::StupinyTireDone)
      .Op("AllDone", &C::AllDone)
      .Op("TireChangeAllDone", &C::TireChangeAllDone);
}

void RegisterGearAndCounters(engine::Registry& registry) {
  registry.Add<GearSystem>("GearSystem").Field("forward", &GearSystem::forward).Op("Gear", &GearSystem::Gear);
  // A desiredCount set in a scene lasts until StartSmoothCount overwrites it with its own value.
  // During a count it is read again each frame while the step stays fixed, so changing it then
  // moves the end, not the pace. StartSmoothCount with t = 2, value = 120 and d = 0 takes 60
  // frames in steps of 2.
  registry.Add<SmoothCount>("SmoothCount")
      .Field("desiredCount", &SmoothCount::desiredCount)
      .Op("StartSmoothCount", &SmoothCount::StartSmoothCount);
  // The order of Ga matters to whoever fills it in a scene: ShiftObject leaves the first entry
  // alone, so a list of one object moves nothing.
  registry.Add<Shift>("Shift")
      .Field("Ga", &Shift::Ga)
      .Field("parent", &Shift::parent)
      .Op("ShiftObject", &Shift::ShiftObject);
}

void RegisterCameras(engine::Registry& registry) {
  registry.Add<CameraRotate>("CameraRotate")
      .Field("target", &CameraRotate::target)
      .Field("speed", &CameraRotate::speed)
      .Field("inGarage", &CameraRotate::inGarage)
      .Field("startposition", &CameraRotate::startposition)
      .Field("startrotation", &CameraRotate::startrotation)
      .Field("garageManager", &CameraRotate::garageManager)
      .Op("resetCamera", &CameraRotate::resetCamera);
  // The shots come as one list per member of a shot (see CinematicCamera.h).
  registry.Add<CinematicCamera>("CinematicCamera")
      .Field("shotPositions", &CinematicCamera::shotPositions)
      .Field("shotTargets", &CinematicCamera::shotTargets)
      .Field("shotTimes", &CinematicCamera::shotTimes)
      .Field("shotSmoothings", &CinematicCamera::shotSmoothings)
      .Field("onLastPositionReached", &CinematicCamera::onLastPositionReached)
      .Op("EndFlyOver", &CinematicCamera::EndFlyOver);
  // Only fields are bound here and for EnableFlares below: scenes can tune these two, but this
  // list gives them no op to call by name.
  registry.Add<MoveCamera>("MoveCamera")
      .Field("startPosition", &MoveCamera::startPosition)
      .Field("endPosition", &MoveCamera::endPosition)
      .Field("speed", &MoveCamera::speed)
      .Field("vehicleCam", &MoveCamera::vehicleCam);
  registry.Add<EnableFlares>("EnableFlares")
      .Field("flares", &EnableFlares::flares)
      .Field("player", &EnableFlares::player)
      .Field("audio", &EnableFlares::audio)
      .Field("distance", &EnableFlares::distance);
  // myController registers an op called OpenDoor as well; this one belongs to the Door component
  // and runs Door::OpenDoor.
  registry.Add<Door>("Door").Field("Open", &Door::Open).Op("OpenDoor", &Door::OpenDoor);
}

}  // namespace

void RegisterBusControllerComponents(engine::Registry& registry) {
  RegisterBusController(registry);
  RegisterGearAndCounters(registry);
  RegisterCameras(registry);
}

}  // namespace game
