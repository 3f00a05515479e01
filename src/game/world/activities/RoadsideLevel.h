#pragma once
// What the fuel station and the bus washes ask of the level: its panels shown and hidden around
// an activity, the instruction and the objective texts, whether the bus is inside an activity
// area, and the report that an activity is done. The level controller provides it
// (game/core/LevelLink.h).

#include <string>

namespace game {

// The level's parts that the roadside activities show or hide.
enum class RoadsideScreen {
  FuelStationPanel,
  GameplayPanel,
  WheelInput,
  ObjectivePanel,
  InstructionPanel,
  WashingPanel,
  carWashingSlider,
  LoadingScrenPanel,
};

class RoadsideLevel {
 public:
  virtual ~RoadsideLevel() = default;
  // Shows or hides `screen`; a part the level lacks is skipped.
  virtual void ShowRoadsideScreen(RoadsideScreen screen, bool shown) = 0;
  // Whether `screen` is shown (false for a part the level lacks).
  virtual bool RoadsideScreenShown(RoadsideScreen screen) const = 0;
  // Shows `s` on the instruction panel; with `a`, closes it 3 s (game time) later.
  virtual void GiveInstruction(std::string s, bool a) = 0;
  virtual void SetObjective(std::string text) = 0;
  // The bus is inside an activity area: an activity finished now is the level's activity.
  virtual bool inActivityArea() const = 0;
  // The bus stands in a manual wash bay; the objective's start button opens the wash panel.
  virtual void SetCarWashArea(bool inside) = 0;
  // The level's ActivityCompleted: the activity panel and its reward.
  virtual void ReportActivityCompleted() = 0;
  // Starts or stops the engine (the cabin's engine button).
  virtual void StartEngine() = 0;
  // A mission's activity is done: its level objects switch over (activityOff hidden, activityOn
  // shown). Nothing outside mission mode.
  virtual void MissionActivityDone() = 0;
  // The drive-through wash's progress bar (the first child's image of carWashingSlider), 0..1.
  virtual void SetCarWashProgress(float fill) = 0;
};

}  // namespace game
