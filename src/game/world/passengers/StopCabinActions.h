#pragma once
// The level controller's cabin actions that stops and the job panel use: the door camera, the doors
// that open by themselves, the passenger list that closes. Found on the level controller's object.

namespace game {

class StopCabinActions {
 public:
  virtual ~StopCabinActions() = default;
  // Shows the bus's door camera instead of the driving camera.
  virtual void SwitchCam() = 0;
  // Opens the doors 5 s (game time) later if they are still closed; boarding follows.
  virtual void AutomaticDoor() = 0;
  // Hides the passenger list 1 s later and closes the doors 5 s later if they are open.
  virtual void ClosePassengerList() = 0;
};

}  // namespace game
