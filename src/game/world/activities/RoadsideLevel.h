#pragma once
// What the roadside activities ask of the level: the fuel station, the bus washes, the tyre
// change, the phone's meals, the hotel, the inspection and the activity stops show and hide the
// level's screens and buttons, set its objective and instructions, start the engine, switch to
// the door camera, mark the areas the bus is in and report an activity done. The level controller
// provides it (game/core/LevelLink.h); a level without it skips these steps.

#include <string>

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace game {

// The level's parts that the activities show or hide.
enum class RoadsideScreen {
  GameplayPanel,
  WheelInput,
  LoadingScrenPanel,
  ObjectivePanel,
  InstructionPanel,
  ChangeTireUi,
  JackControlBtn,
  DrillBtn,
  ChangeTireBtn,
  TakeRestBtn,
  FuelStationPanel,
  WashingPanel,
  carWashingSlider,
};

// The level's flags that the activities set.
enum class RoadsideFlag { ActivityArea, CarWashArea, MissionPassCutSceneArea, ReachedLevelPassArea };

class RoadsideLevel {
 public:
  virtual ~RoadsideLevel() = default;
  // Shows or hides `screen`; a part the level lacks is skipped.
  virtual void ShowRoadsideScreen(RoadsideScreen screen, bool shown) = 0;
  // Whether `screen` is shown (false for a part the level lacks).
  virtual bool RoadsideScreenShown(RoadsideScreen screen) const = 0;
  // CarWashArea: the bus stands in a manual wash bay; the objective's start button then opens
  // the wash panel.
  virtual void SetRoadsideFlag(RoadsideFlag flag, bool on) = 0;
  // The bus is inside an activity area: an activity finished now is the level's activity.
  virtual bool inActivityArea() const = 0;
  // The objective panel's text.
  virtual void SetObjective(std::string text) = 0;
  // Shows `s` on the instruction panel; with `a`, closes it 3 s (game time) later.
  virtual void GiveInstruction(std::string s, bool a) = 0;
  // The level's ActivityCompleted: the activity panel and its reward.
  virtual void ReportActivityCompleted() = 0;
  // A mission's activity is done: its level objects switch over (activityOff hidden, activityOn
  // shown). Nothing outside mission mode.
  virtual void MissionActivityDone() = 0;
  // The drive-through wash's progress bar (the first child's image of carWashingSlider), 0..1.
  virtual void SetCarWashProgress(float fill) = 0;
  // Starts or stops the engine (the cabin's engine button).
  virtual void StartEngine() = 0;
  // To the bus's passenger camera.
  virtual void SwitchCam() = 0;
  // After 5 s (game time), opens the doors if they are still closed.
  virtual void AutomaticDoor() = 0;
  // The on-screen accelerator lets go, as if the finger had left it.
  virtual void ReleaseAccelerator() = 0;
  // The cutscene the level's last stop plays (the level's currentCutScene).
  virtual void SetCurrentCutScene(engine::GameObject* cutScene) = 0;
  // The level's active bus, or null.
  virtual engine::GameObject* busObject() const = 0;
  // The jack's lift slider on the tyre-change screen (the level's JackSlider), or null.
  virtual engine::Slider* jackSlider() const = 0;
};

}  // namespace game
