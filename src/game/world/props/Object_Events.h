#pragma once
// Wired calls when the object is shown or hidden, and a delayed call on request: lets a panel
// set itself up as it opens, or a prop call another component a while after an event.

#include "engine/core/Component.h"
#include "engine/scene/ActionList.h"

namespace engine {
class Registry;
}

namespace game {

class Object_Events : public engine::Component {
 public:
  engine::ActionList On_Enable;
  engine::ActionList On_Disable;
  float Delay_time = 0.0f;  // seconds of game time
  engine::ActionList Delay_Event;

  void OnEnable() override;
  void OnDisable() override;
  // Runs Delay_Event Delay_time seconds from now.
  void Delay_event();

  static void Register(engine::Registry& registry);
};

}  // namespace game
