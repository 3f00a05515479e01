#pragma once
// The level's driving screen as the bus's pedals, gearbox and brake assist use it: cruise control,
// the engine button, and the screen's brake pedal and gear button. The level controller provides it
// (game/core/LevelLink.h).

namespace vehicle {
class GearButton;
class PedalButton;
}  // namespace vehicle

namespace game {

class DrivingControls {
 public:
  virtual ~DrivingControls() = default;
  // Cruise control holds the accelerator.
  virtual bool clusterControlOn() const = 0;
  // Switches cruise control on or off, whichever it is not.
  virtual void EnableClusterCOntrol() = 0;
  // Starts the engine when it is off, stops it when it runs (the engine button).
  virtual void StartEngine() = 0;
  // The driving screen's brake pedal, or nullptr.
  virtual vehicle::PedalButton* brakePedal() const = 0;
  // The driving screen's gear button, or nullptr.
  virtual vehicle::GearButton* gearButton() const = 0;
};

}  // namespace game
