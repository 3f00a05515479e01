#pragma once
// The race's finish volume: the player's bus entering it opens the level's congratulation panel.
// The computer buses pass through it without a word; the finish table is written by the finish
// line (tagged "RaceFinish") as each racer crosses it.

#include "engine/core/Component.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class RaceEnd : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);
};

}  // namespace game
