/*
 * Builds the bus part of the scene vocabulary by calling each component class's own static
 * Register on the one registry passed in, so each class keeps its list of fields and ops beside
 * its code. A new component takes its header and one call here.
 */
#include "game/bus/RegisterBusComponents.h"

#include "engine/core/Registry.h"
#include "game/bus/BusCabinEffects.h"
#include "game/bus/BusPedal.h"
#include "game/bus/CameraRotate.h"
#include "game/bus/CinematicCamera.h"
#include "game/bus/Door.h"
#include "game/bus/EnableFlares.h"
#include "game/bus/GearSystem.h"
#include "game/bus/InputController.h"
#include "game/bus/MoveCamera.h"
#include "game/bus/Shift.h"
#include "game/bus/SmoothCount.h"
#include "game/bus/Touchpad.h"
#include "game/bus/TyreClipEvents.h"
#include "game/bus/WheelInputSystem.h"
#include "game/bus/WheelItems.h"
#include "game/bus/myController.h"

namespace game {

void RegisterBusComponents(engine::Registry& registry) {
  myController::Register(registry);
  GearSystem::Register(registry);
  SmoothCount::Register(registry);
  Shift::Register(registry);
  CameraRotate::Register(registry);
  CinematicCamera::Register(registry);
  MoveCamera::Register(registry);
  EnableFlares::Register(registry);
  Door::Register(registry);
  BusPedal::Register(registry);
  InputController::Register(registry);
  Touchpad::Register(registry);
  BusCabinEffects::Register(registry);
  WheelItems::Register(registry);
  WheelInputSystem::Register(registry);
  // Makes FlatTireDone and StupinyTireDone callable by name on a tyre's own object; those are the
  // names the end events of the tyre clips carry.
  TyreClipEvents::Register(registry);
}

}  // namespace game
