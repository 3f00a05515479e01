#pragma once
// What the mobile crane and the rock fall ask of the level: show and hide the driving screens and
// the driving camera, set the objective, arm and disarm the crane activity, hold the bus still
// while the road is blocked, and name the level's crane object. The level controller provides it
// (game/core/LevelLink.h); a level without it skips these steps.

#include <string>

namespace engine {
class GameObject;
}

namespace game {

enum class CraneScreen { GameplayPanel, WheelInput, ObjectivePanel, VehicleCamera };

class CraneLevel {
 public:
  virtual ~CraneLevel() = default;
  // Shows or hides `screen`; a part the level lacks is skipped.
  virtual void ShowCraneScreen(CraneScreen screen, bool shown) = 0;
  // The objective panel's text.
  virtual void SetObjective(std::string text) = 0;
  // The level's activateCrane: while set, closing the objective panel offers the crane button.
  virtual void SetCraneArmed(bool armed) = 0;
  virtual bool craneArmed() const = 0;
  // The level's crane (its Crane object), or null.
  virtual engine::GameObject* craneObject() const = 0;
  // Makes the active bus's body kinematic (held) or lets it go again.
  virtual void SetBusHeld(bool held) = 0;
};

}  // namespace game
