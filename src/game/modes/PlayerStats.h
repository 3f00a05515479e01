#pragma once
// The player's live race position, "N/4": 1.5 s after the race scene starts it follows the
// ranking's entry for the player's bus (the fourth racer), except while the loading cover is up,
// when the text keeps what it showed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"

namespace engine {
class Registry;
}

namespace game {

class PlayerStats : public engine::Component {
 public:
  static constexpr double kStartSeconds = 1.5;  // game seconds from the scene start
  static constexpr int kPlayerRacer = 3;        // the player's bus comes after the three opponents
  static constexpr int kRacers = 4;

  engine::Ref<engine::Text> pos;  // shows the position
  bool GameStarted = false;       // set kStartSeconds after the start

  void Start() override;
  void Update() override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine WaitForStart();
};

}  // namespace game
