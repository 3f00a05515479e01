#pragma once
// What the race scene's start, finish and position display ask of the level: the cabin's radio and
// engine, the driving panel, the congratulation panel at the finish, and whether the loading
// cover still hides the screen. The level controller provides it (game/core/LevelLink.h); a scene
// without it skips these steps.

namespace game {

class RaceLevel {
 public:
  virtual ~RaceLevel() = default;
  // The next radio track (the cabin's RADIO button).
  virtual void RadioBtn() = 0;
  // Starts the engine, or stops a running one; the flags change one second (game time) later.
  virtual void StartEngine() = 0;
  // Shows or hides the driving panel (pedals, gear, steering).
  virtual void ShowGameplayPanel(bool shown) = 0;
  // Hides the cabin's buttons and shows the congratulation panel.
  virtual void CongratsPanelActive() = 0;
  // The loading cover is still up.
  virtual bool LoadingScreenShown() const = 0;
};

}  // namespace game
