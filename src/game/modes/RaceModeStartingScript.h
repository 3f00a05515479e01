#pragma once
// The start of a race: 1.5 s after the race scene starts, the camera sweep, the countdown and
// the start gate begin to play, the player's bus is put on the grid and its radio and engine are
// switched on (and, one race in two, its rain). The countdown calls StartRace as it ends: the
// driving camera and panel take over, the player's bus may reach 150 km/h and the computer buses
// drive off. Until then the driving panel stays hidden.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
class Registry;
}  // namespace engine

namespace game {

class RaceModeStartingScript : public engine::Component {
 public:
  static constexpr double kGridSeconds = 1.5;     // game seconds from the scene start to the sweep
  static constexpr float kRaceTopSpeed = 150.0f;  // km/h

  engine::Ref<engine::GameObject> startPoint;           // the player's place and heading on the grid
  engine::Ref<engine::GameObject> Camera;               // the sweep camera
  engine::Ref<engine::GameObject> PlayerCamera;         // the player's driving camera
  std::vector<engine::Ref<engine::GameObject>> Racers;  // the computer buses
  engine::Ref<engine::Animator> cameraAnim;             // the sweep
  engine::Ref<engine::Animator> CountingAnim;           // the countdown
  engine::Ref<engine::Animator> StartPointAnim;         // the start gate

  // Releases the race; the countdown's end calls it.
  void StartRace();

  void Start() override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine StartSequence();
  void PlaceOnGrid();
};

}  // namespace game
