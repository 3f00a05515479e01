#pragma once
// On the passenger list panel: accepts the list by itself 5 s after the panel is shown, so a
// player who does nothing still drives on (the list then closes a second later).

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class AutoAccept : public engine::Component {
 public:
  // Seconds (game time) the list waits for the player.
  static constexpr float kAcceptDelay = 5.0f;

  // Closes the passenger list and plays the panel's own animation.
  void AutoAcceptList();

  void OnEnable() override;
  void OnDisable() override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine AcceptLater();

  engine::RoutineId pending_ = 0;
};

}  // namespace game
