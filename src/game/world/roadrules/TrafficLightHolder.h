#pragma once
// A junction's switch for its signal zones: the light cycle switches the zones' trigger boxes off
// (SignalOFF) and has them come back 7 seconds later (SignalsOFF_fun), for the stretch of the
// cycle in which the zones should not judge.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {
class Registry;
}

namespace game {

class TrafficLightHolder : public engine::Component {
 public:
  engine::Ref<engine::GameObject> red;
  engine::Ref<engine::GameObject> yellow;
  engine::Ref<engine::GameObject> green;
  std::vector<engine::Ref<engine::GameObject>> signals;          // the zones, each with a trigger box
  std::vector<engine::Ref<engine::GameObject>> signalTimeCheck;  // read by nothing
  float timeRemaining = 0.0f;                                    // read by nothing
  engine::Ref<engine::Text> timeText;                            // read by nothing
  bool doNotCheck = false;                                       // read by nothing

  static constexpr float kOnAgainSeconds = 7.0f;
  static constexpr float kCheckSeconds = 2.0f;

  void SignalOFF();
  void SignalsOFF_fun();
  // A switch-off happened less than 2 seconds ago.
  bool checking() const { return isCheck; }

  static void Register(engine::Registry& registry);

 private:
  engine::Routine SignalsON_fun();
  void SwitchZones(bool on);

  bool isCheck = false;
};

}  // namespace game
