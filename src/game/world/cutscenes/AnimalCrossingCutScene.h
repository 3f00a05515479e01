#pragma once
// A herd crossing the road: when the player's bus drives into the zone, the bus is stopped and
// held, the driving panel goes, the crossing's camera shows the road, the traffic keeps off, and
// the animals set off one a second. The first animal tagged "Kid" to reach the far side
// (KidsCutSceneEnd) gives the road back. The zone reacts to every entry until it has started its
// last animal, when the component goes.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/world/passengers/AnimalAi.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class AnimalCrossingCutScene : public engine::Component {
 public:
  std::vector<engine::Ref<AnimalAi>> kids;  // in starting order
  int speed = 0;                            // read by no operation
  bool startMoving = false;                 // the scene has started
  engine::Ref<engine::GameObject> cam;      // the crossing's camera

  static constexpr float kTrafficHold = 100.0f;  // metres around the bus kept free of traffic
  static constexpr float kStartGap = 1.0f;       // seconds between two animals
  static constexpr float kCallDelay = 1.0f;      // seconds to the herd's call

  void OnTriggerEnter(engine::Collider& other) override;
  // The herd's call, on the zone's sound source.
  void PlayCowSound();

  static void Register(engine::Registry& registry);

 private:
  engine::Routine wait();
};

}  // namespace game
