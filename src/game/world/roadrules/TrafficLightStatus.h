#pragma once
// The signal zone in front of a junction's stop line: while the bus stands in it, the driving
// screen's signal display mirrors the junction's lamps and counts the red down; leaving at red is
// running the light (a message and a penalty sound, nothing else). A bus that saw green in the
// zone keeps the junction green until it leaves, so waiting at green is never judged a run.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/world/roadrules/CrossingSignal.h"

namespace engine {
class Collider;
class Registry;
}  // namespace engine

namespace game {

class TrafficLightStatus : public engine::Component, public CrossingSignal {
 public:
  // The junction's three lamps; each has its glare effect on its first child.
  engine::Ref<engine::GameObject> Red;
  engine::Ref<engine::GameObject> Yellow;
  engine::Ref<engine::GameObject> Green;
  std::vector<engine::Ref<engine::GameObject>> otherLights;  // read by nothing
  int times = 0;                                             // read by nothing
  bool oneTime = false;      // green was seen with the bus in the zone: held green until it leaves
  float time = 0.0f;         // seconds of red left; falls while red shows, also below 0
  bool doNotCheck = false;   // leaving at red is not judged here
  bool alwaysGreen = false;  // anything standing in the zone turns the junction green

  // The countdown as the display shows it: rounded to whole seconds, at least two digits.
  static std::string CountdownText(float seconds);

  float redTimeLeft() const override { return time; }

  void Start() override;
  void Update() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  static void Register(engine::Registry& registry);

 private:
  void Glare(bool on);
  void ForceGreen();
  // The zone's own trigger box is switched on (a junction's holder switches it off for a while).
  bool zoneOn() const;
};

}  // namespace game
