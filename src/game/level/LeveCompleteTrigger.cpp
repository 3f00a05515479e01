/*
 * Halts the player's vehicle when it enters the trigger and hands the level controller over to one
 * of four endings. Pick-up and drop-off prepare the passenger lists or the camera and then meet in
 * WaitForDoors, which freezes the bus and calls the controller's AutomaticDoor. The hotel break
 * and the plain end of the drive swap panels instead. The state that outlasts the trigger, such as
 * flags, lists and panels, is kept on the GameHandler.
 */
#include "game/level/LeveCompleteTrigger.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/core/SoundManager.h"
#include "game/level/GameHandler.h"
#include "game/world/passengers/PassengerAI.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Clearing comes first, so walkers left from an earlier stop do not board here; an empty `objects`
// therefore leaves an empty list.
void RefillWalkers(const LeveCompleteTrigger::ObjectList& objects, std::vector<engine::Ref<PassengerAI>>& list) {
  list.clear();
  for (const auto& object : objects)
    if (object)
      if (auto* walker = object->GetComponent<PassengerAI>()) list.emplace_back(walker);
}

}  // namespace

void LeveCompleteTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  GameHandler* handler = LevelLink::Find<GameHandler>(world());
  if (handler == nullptr) return;
  StopBus();
  // The first flag that is set wins: with both DropPassengers and Hotel set, the trigger acts as a
  // drop-off.
  if (passengerPickUp) {
    PickUp(*handler);
  } else if (DropPassengers) {
    Drop(*handler);
  } else if (Hotel) {
    ReachHotel(*handler);
  } else {
    EndDrive(*handler);
  }
}

void LeveCompleteTrigger::PickUp(GameHandler& handler) {
  handler.SwitchCam();
  // The door sequence boards these passengers and shows the congratulation panel after them.
  handler.activityArea = true;
  // Both door lists are replaced before WaitForDoors, since that call ends by starting the doors.
  RefillWalkers(passengerFront, handler.passenger);
  RefillWalkers(passengerMiddle, handler.midDoorPassenger);
  WaitForDoors(handler);
}

void LeveCompleteTrigger::Drop(GameHandler& handler) {
  // The passenger camera takes the drop-off view before the switch to it; if the controller, the
  // camera or the pose is absent, the drop-off goes on with the camera where it was.
  if (myController* bus = handler.currentBusController.Get(); bus != nullptr && bus->PassengerCam) {
    if (bus->DropPassengerCamPos) {
      engine::Transform& camera = bus->PassengerCam->transform();
      camera.SetPosition(bus->DropPassengerCamPos->transform().position());
      camera.SetRotation(bus->DropPassengerCamPos->transform().rotation());
    }
  }
  handler.SwitchCam();
  WaitForDoors(handler);
}

void LeveCompleteTrigger::ReachHotel(GameHandler& handler) {
  if (SoundManager::Instance) SoundManager::Instance->PlaySingleSFX(SoundType::BreakTime);
  Show(handler.GameplayPanel, false);
  Show(handler.WheelInput, false);
  StopBus();
  if (handler.ObjectiveTxt) handler.ObjectiveTxt->text = kHotelMessage;
  Show(handler.ObjectivePanel, true);
  handler.Hotel = true;
  // Switching the object off keeps the hotel break from firing again when the bus next crosses the
  // spot.
  gameObject().SetActive(false);
}

void LeveCompleteTrigger::EndDrive(GameHandler& handler) {
  // This hides the object named in the field, not the trigger itself, which stays active.
  Show(LevelCompleteTrigger, false);
  Show(handler.GameplayPanel, false);
  Show(handler.WheelInput, false);
  StopBus();
  Show(handler.CongratsPanel, true);
}

void LeveCompleteTrigger::WaitForDoors(GameHandler& handler) {
  StopBus();
  handler.SwitchCam();
  Show(handler.GameplayPanel, false);
  Show(handler.DoorHand, true);
  handler.GiveInstruction(kDoorMessage, false);
  // StopBus acts on the active player vehicle, whereas this freezes the body of the controller's
  // currentBus; the two are looked up separately, and either may be absent.
  if (handler.currentBus)
    if (auto* body = handler.currentBus->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
  // The flag has to be up before AutomaticDoor is called below, so that the door sequence starts
  // with it set.
  handler.missionPassCutSceneArea = true;
  if (SoundManager::Instance) SoundManager::Instance->PlayandGenerateSound(SoundType::ReachedBusStation);
  handler.AutomaticDoor();
  gameObject().SetActive(false);
}

void LeveCompleteTrigger::StopBus() {
  if (auto* vehicle = vehicle::VehicleController::ActivePlayer(world())) vehicle->HoldStill();
}

void LeveCompleteTrigger::Register(engine::Registry& registry) {
  using C = LeveCompleteTrigger;
  // The strings are separate from the C++ names, so a renamed member can keep its registered name.
  registry.Add<C>("LeveCompleteTrigger")
      .Field("passengerPickUp", &C::passengerPickUp)
      .Field("Hotel", &C::Hotel)
      .Field("DropPassengers", &C::DropPassengers)
      .Field("LevelCompleteTrigger", &C::LevelCompleteTrigger)
      .Field("passengerFront", &C::passengerFront)
      .Field("passengerMiddle", &C::passengerMiddle);
}

}  // namespace game
