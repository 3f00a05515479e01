#pragma once
// A volume on the tutorial's road. Driven through by the player's bus, it moves the tutorial on
// a step (`step`), or only puts the current step's bubble and indicator away: the player has
// done what was asked and the road ahead is clear of hints until the next step.

#include "engine/core/Component.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class TutorialStep : public engine::Component {
 public:
  bool step = false;   // moves the tutorial on a step
  bool close = false;  // read by no operation

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
