/*
 * Binds scene-file names to the members of the pedal, drag-input and touchpad components, in one
 * chain per class. Fields carry the settings a scene stores, and ops are the methods it can call
 * by name, such as the touchpad's switch-on and switch-off for pointer events. The strings must
 * stay equal to those in the scenes, even where the spelling is odd.
 */
#include "game/bus/RegisterPedalComponents.h"

#include "engine/core/Registry.h"
#include "game/bus/BusPedal.h"
#include "game/bus/InputController.h"
#include "game/bus/Touchpad.h"
#include "packages/vehicle/PedalButton.h"

namespace game {

void RegisterPedalComponents(engine::Registry& registry) {
  registry.Add<BusPedal>("BusPedal").Field("pedal", &BusPedal::pedal);
  // Dir, move and rayCastHit are shared by all and read in code, not set in scenes.
  registry.Add<InputController>("InputController")
      .Field("H_Res", &InputController::H_Res)
      .Field("Enable_Input", &InputController::Enable_Input)
      .Field("E_inputType", &InputController::E_inputType)
      .Field("Min_Input_Treshhold", &InputController::Min_Input_Treshhold)
      .Field("Scenctivity", &InputController::Scenctivity)
      .Field("DeScenctivity", &InputController::DeScenctivity)
      .Field("Delta_X", &InputController::Delta_X)
      .Field("Delta_Y", &InputController::Delta_Y)
      .Field("m_Dir", &InputController::m_Dir)
      .Field("DeltaPos", &InputController::DeltaPos)
      .Field("mainCamera", &InputController::mainCamera)
      .Field("Ray_length", &InputController::Ray_length)
      .Field("LayerMask_Interactable", &InputController::LayerMask_Interactable)
      .Op("On_PointerUp", &InputController::On_PointerUp)
      .Op("LeaveRaycastHitObj", &InputController::LeaveRaycastHitObj);
  // Touchpad::Register lists the same names, so keep the two in step. Setting istouchpadactive in
  // a scene lets the turning run without a call to ActivateTouchpad, and so without the reset that
  // call makes.
  registry.Add<Touchpad>("Touchpad")
      .Field("targetobject", &Touchpad::targetobject)
      .Field("mspeed", &Touchpad::mspeed)
      .Field("istouchpadactive", &Touchpad::istouchpadactive)
      .Op("ActivateTouchpad", &Touchpad::ActivateTouchpad)
      .Op("DeactivateTouchpad", &Touchpad::DeactivateTouchpad)
      .Op("ResetMousePosition", &Touchpad::ResetMousePosition);
}

}  // namespace game
