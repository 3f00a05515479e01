#pragma once
// The level's screens as the stops and the job buttons change them: the driving screen goes while
// a stop asks for the doors and comes back once a job is taken, with the instruction that says what
// to do next. The level controller provides it (game/core/LevelLink.h).

#include <string>

namespace game {

// The level's parts that the stops and the job buttons show or hide.
enum class StopScreen { GameplayPanel, WheelInput, ObjectivePanel, RoutePanel, FirstStartEnginePanel };

class StopScreens {
 public:
  virtual ~StopScreens() = default;
  // Shows or hides `screen`; a part the level lacks is skipped.
  virtual void ShowStopScreen(StopScreen screen, bool shown) = 0;
  // Shows `s` on the instruction panel; with `a`, closes it 3 s (game time) later.
  virtual void GiveInstruction(std::string s, bool a) = 0;
};

}  // namespace game
