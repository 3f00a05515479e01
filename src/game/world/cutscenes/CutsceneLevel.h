#pragma once
// What the cutscenes ask of the level: the driver's start scene, the crossings, the hotel and the
// airport take the driving screen away and give it back, show the level's cover screen, the
// tutorial, the document check and the screen's signal display, give instructions, switch to the
// door camera and open the doors, and pass the level. The level controller provides it
// (game/core/LevelLink.h); a level without it skips these steps.

#include <string>

namespace engine {
class GameObject;
}

namespace game {

// The level's parts that the cutscenes show or hide.
enum class CutsceneScreen {
  GameplayPanel,
  WheelInput,
  LoadingScrenPanel,
  TuotrialPanel,
  DocumentPanel,
  ObjectivePanel,
  Singal,     // the screen's signal display
  SingalRed,  // its three lamps
  SingalYellow,
  SingalGreen,
  signalTime,  // its red countdown text
};

class CutsceneLevel {
 public:
  virtual ~CutsceneLevel() = default;
  // Shows or hides `screen`; a part the level lacks is skipped.
  virtual void ShowCutsceneScreen(CutsceneScreen screen, bool shown) = 0;
  // Whether `screen` is shown (false for a part the level lacks).
  virtual bool CutsceneScreenShown(CutsceneScreen screen) const = 0;
  // Shows `s` on the instruction panel; with `a`, closes it 3 s (game time) later.
  virtual void GiveInstruction(std::string s, bool a) = 0;
  // To the bus's passenger camera.
  virtual void SwitchCam() = 0;
  // After 5 s (game time), opens the doors if they are still closed.
  virtual void AutomaticDoor() = 0;
  // The on-screen accelerator lets go, as if the finger had left it.
  virtual void ReleaseAccelerator() = 0;
  virtual void LevelPassed() = 0;
  // The officer asks for document `document`: the document check opens on it.
  virtual void AskForDocument(int document) = 0;
  // The level's active bus, or null.
  virtual engine::GameObject* busObject() const = 0;
};

}  // namespace game
