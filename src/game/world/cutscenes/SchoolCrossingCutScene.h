#pragma once
// Children crossing at a school: when the player's bus drives into the zone while the crossing's
// signal has more than 8 s of red left, the bus is stopped and held, the driving panel goes, the
// crossing's camera shows the road, the traffic keeps off (and, at a crossing with a light, the
// screen's signal shows red and the cars near the bus leave), and the children set off a quarter
// of a second apart. The zone fires once. With 8 s of red or less the bus drives on. A crossing
// that names no signal has no countdown to wait for and always plays.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/world/passengers/KidsAi.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class SchoolCrossingCutScene : public engine::Component {
 public:
  std::vector<engine::Ref<KidsAi>> kids;  // in starting order
  int speed = 0;                          // read by no operation
  bool startMoving = false;
  engine::Ref<engine::GameObject> cam;  // the crossing's camera
  bool schoolCrossing = false;          // the crossing has a light whose red is shown
  // The object of the crossing's signal; its CrossingSignal gives the red time left.
  engine::Ref<engine::GameObject> trafficLightStatus;

  static constexpr float kMinRedLeft = 8.0f;     // seconds of red the children need
  static constexpr float kTrafficHold = 100.0f;  // metres around the bus kept free of traffic
  static constexpr float kTrafficClear = 50.0f;  // metres around the bus emptied at a light
  static constexpr float kStartGap = 0.25f;      // seconds between two children

  void OnTriggerEnter(engine::Collider& other) override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine wait();
};

}  // namespace game
