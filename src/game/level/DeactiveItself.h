#pragma once
// The level's intro banner. Each time it is shown it waits `time` seconds (game time), then hides
// itself and hands over: the driving cabin buttons in a courtesy or mission level, the job board
// and the route hint in a career level, with the announcement of the level.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class DeactiveItself : public engine::Component {
 public:
  float time = 0.0f;                                 // seconds (game time) the banner stays
  engine::Ref<engine::GameObject> missionModePanel;  // shown when the last level played was a mission

  void OnEnable() override;
  // Shows missionModePanel when the last level played was a mission.
  void Skip();

  static void Register(engine::Registry& registry);

 private:
  engine::Routine HandOver();
};

}  // namespace game
