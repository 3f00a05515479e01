/*
 * Hands the registry to each activity component's own Register, once per type. The order of the
 * calls matters where one type refers to another: the type referred to goes in first. A component
 * added here belongs after the types its fields name.
 */
#include "game/world/activities/RegisterActivitiesComponents.h"

#include "engine/core/Registry.h"
#include "game/world/activities/Active.h"
#include "game/world/activities/ActiveCarWash.h"
#include "game/world/activities/ActiveFuelStation.h"
#include "game/world/activities/ActivityArea.h"
#include "game/world/activities/ActivityStop.h"
#include "game/world/activities/ArrivalUnloading.h"
#include "game/world/activities/CS_Controller.h"
#include "game/world/activities/CS_Pickable.h"
#include "game/world/activities/CarrerModeActivity.h"
#include "game/world/activities/Cash.h"
#include "game/world/activities/CraneNewTutorial.h"
#include "game/world/activities/CranePickable.h"
#include "game/world/activities/CraneTutorial.h"
#include "game/world/activities/FuelStationSystem.h"
#include "game/world/activities/HotelActive.h"
#include "game/world/activities/HotelRest.h"
#include "game/world/activities/JackController.h"
#include "game/world/activities/Meals.h"
#include "game/world/activities/MobileCraneController.h"
#include "game/world/activities/MobileMealSystem.h"
#include "game/world/activities/RoadClearing.h"
#include "game/world/activities/ScrewMachine.h"
#include "game/world/activities/StoneForce.h"
#include "game/world/activities/TireBlast.h"
#include "game/world/activities/TireFlatArea.h"
#include "game/world/activities/VehcileInspectionCheckList.h"
#include "game/world/activities/WashStation.h"
#include "game/world/activities/WashSystem.h"

namespace game {

// The bay first: the unloading refers to it. The menu entries before the phone that lists them.
void RegisterActivitiesComponents(engine::Registry& registry) {
  CarrerModeActivity::Register(registry);
  ArrivalUnloading::Register(registry);
  TireBlast::Register(registry);
  TireFlatArea::Register(registry);
  JackController::Register(registry);
  // Its one registered field is an engine Animator, so this entry leans on none of the activity
  // types around it.
  ScrewMachine::Register(registry);
  Meals::Register(registry);
  // Both of its lists, meals and drinks, hold references to Meals, which is why that type comes
  // directly before it.
  MobileMealSystem::Register(registry);
  HotelActive::Register(registry);
  HotelRest::Register(registry);
  Cash::Register(registry);
  VehcileInspectionCheckList::Register(registry);
  ActivityArea::Register(registry);
  ActivityStop::Register(registry);
  Active::Register(registry);
  // The wash bay before the button and the entrance that name it.
  FuelStationSystem::Register(registry);
  ActiveFuelStation::Register(registry);
  WashStation::Register(registry);
  WashSystem::Register(registry);
  ActiveCarWash::Register(registry);
  // The machines before the objects that name the machine holding them, the crane before its
  // tutorial.
  CS_Controller::Register(registry);
  // MobileCraneController derives from CS_Controller, so the base is registered ahead of it.
  MobileCraneController::Register(registry);
  CS_Pickable::Register(registry);
  CranePickable::Register(registry);
  CraneTutorial::Register(registry);
  CraneNewTutorial::Register(registry);
  // Its rocks field refers to CranePickable and its crane field to MobileCraneController, so it
  // has to stay below both.
  RoadClearing::Register(registry);
  // Registers just a bool and a float and refers to no other component, so its place in the list
  // is free.
  StoneForce::Register(registry);
}

}  // namespace game
