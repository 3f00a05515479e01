#pragma once
// What the bus's share of the tyre change asks of the level: the buttons and screens it shows and
// hides as the clips play, the objective it shows at the end, and the flag the level's tyre tools
// wait for. The level controller provides it (game/core/LevelLink.h).

#include <string>

namespace game {

// The level's parts that the tyre change shows or hides.
enum class TyreScreen { ChangeTireBtn, JackBtn, ObjectivePanel, GameplayPanel, WheelInput, ChangeTireUi };

class TyreChangeLevel {
 public:
  virtual ~TyreChangeLevel() = default;
  // Shows or hides `screen`; a part the level lacks is skipped.
  virtual void ShowTyreScreen(TyreScreen screen, bool shown) = 0;
  // The objective panel's text.
  virtual void SetObjective(std::string text) = 0;
  // The flat came off, or the spare went on: the level's next tyre tool may be used.
  virtual void MarkFlatTireChanged() = 0;
};

}  // namespace game
