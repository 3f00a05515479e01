#pragma once
// The trigger at the end of a level's route. When the bus drives in it stops the bus and, by its
// kind, leads into the last stop's boarding (passengerPickUp), into the drop-off (DropPassengers)
// or into the hotel break (Hotel); a trigger of none of these kinds ends the drive on the
// congratulation panel. The three kinds switch the trigger off after use; the last kind stays on.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class GameHandler;

class LeveCompleteTrigger : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  static constexpr const char* kHotelMessage = "YOU HAVE REACHED THE HOTEL EAT SOME FOOD AND TAKE SOME REST";
  static constexpr const char* kDoorMessage = "PLEASE OPEN THE DOOR FOR PASSENGERS";

  // The kind of trigger, tested in this order.
  bool passengerPickUp = false;
  bool Hotel = false;
  bool DropPassengers = false;
  ObjectRef LevelCompleteTrigger;  // hidden when a trigger of no kind fires
  ObjectList passengerFront;       // objects with a PassengerAI, boarding through the front door
  ObjectList passengerMiddle;      // and through the middle door

  // Reacts to colliders tagged "Player" only.
  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);

 private:
  void PickUp(GameHandler& handler);
  void Drop(GameHandler& handler);
  void ReachHotel(GameHandler& handler);
  void EndDrive(GameHandler& handler);
  // The common end of the pick-up and the drop-off: the door prompt, the bus frozen, the doors
  // opening by themselves.
  void WaitForDoors(GameHandler& handler);
  // Zero velocity and spin and a kinematic body for the player's vehicle; none is skipped.
  void StopBus();
};

}  // namespace game
