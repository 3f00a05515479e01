#pragma once
// A junction's light cycle: two groups of approaches take turns (green, yellow, a short all-red),
// the lamps of each group's heads switched to match. A group's red gives its signal zones their
// countdown afresh and closes its traffic stop lines; green opens them. While a zone holds its
// group green for the bus standing in it, the cycle leaves that group's lamps alone and only
// lights them again once the bus has gone. Switching the object on starts the cycle afresh (the
// scene's signal clock does that at start).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace traffic {
class TrafficStopLine;
}

namespace game {

class TrafficLightStatus;

class SignalLightCycle : public engine::Component {
 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;
  // Group A: the lamps of its heads, its zones and its stop lines; group B likewise.
  Objects redA, yellowA, greenA;
  Objects redB, yellowB, greenB;
  std::vector<engine::Ref<TrafficLightStatus>> zonesA, zonesB;
  std::vector<engine::Ref<traffic::TrafficStopLine>> stopLinesA, stopLinesB;
  float green = 12.0f;  // seconds of a group's green
  float yellow = 3.0f;  // seconds of its yellow
  float allRed = 1.5f;  // seconds both groups show red between
  float offset = 0.0f;  // seconds into the cycle at which it starts
  float clock = 0.0f;   // seconds into the cycle now

  enum class Lamp { Red, Yellow, Green };
  // What group A (`groupA`) or B shows `t` seconds into a cycle of these lengths.
  Lamp LampAt(float t, bool groupA) const;
  float period() const { return 2.0f * (green + yellow + allRed); }
  // Seconds of red a group shows in a row.
  float redSeconds() const { return green + yellow + 2.0f * allRed; }

  void OnEnable() override;
  void Update() override;

  static void Register(engine::Registry& registry);

 private:
  void Apply(bool groupA);

  Lamp shownA_ = Lamp::Green;
  Lamp shownB_ = Lamp::Green;
  bool started_ = false;
};

}  // namespace game
