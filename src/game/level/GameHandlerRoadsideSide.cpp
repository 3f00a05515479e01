// GameHandler: what the roadside activities ask of the level (world/activities/RoadsideLevel.h):
// the fuel, wash, tyre-change, phone and stop screens, the area flags, the wash bar, a mission's
// activity switch, the accelerator and the jack's slider.

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/level/CabinUi.h"
#include "game/level/GameHandler.h"
#include "game/level/GameplayCarrerMode.h"
#include "game/level/StationsData.h"
#include "packages/vehicle/PedalButton.h"

namespace game {

using namespace cabin_ui;

namespace {

// Hands back a reference to the level's own field, not a copy, so it is valid only as long as the
// level is.
const GameHandler::ObjectRef& Screen(const GameHandler& level, RoadsideScreen screen) {
  switch (screen) {
    case RoadsideScreen::GameplayPanel: return level.GameplayPanel;
    case RoadsideScreen::WheelInput: return level.WheelInput;
    case RoadsideScreen::LoadingScrenPanel: return level.LoadingScrenPanel;
    case RoadsideScreen::ObjectivePanel: return level.ObjectivePanel;
    case RoadsideScreen::InstructionPanel: return level.InstructionPanel;
    case RoadsideScreen::ChangeTireUi: return level.ChangeTireUi;
    case RoadsideScreen::JackControlBtn: return level.JackControlBtn;
    case RoadsideScreen::DrillBtn: return level.DrillBtn;
    case RoadsideScreen::ChangeTireBtn: return level.ChangeTireBtn;
    case RoadsideScreen::TakeRestBtn: return level.TakeRestBtn;
    case RoadsideScreen::FuelStationPanel: return level.FuelStationPanel;
    case RoadsideScreen::WashingPanel: return level.WashingPanel;
    case RoadsideScreen::carWashingSlider: return level.carWashingSlider;
  }
  // Reached only by a value outside the listed cases; the function has to return some reference.
  return level.LoadingScrenPanel;
}

}  // namespace

void GameHandler::ShowRoadsideScreen(RoadsideScreen screen, bool shown) { Show(Screen(*this, screen), shown); }

// Reads the object's own switch, so a screen under a hidden parent still counts as shown;
// LoadingScreenShown asks about the whole hierarchy instead. A missing object counts as not shown.
bool GameHandler::RoadsideScreenShown(RoadsideScreen screen) const {
  const ObjectRef& object = Screen(*this, screen);
  return object && object->activeSelf();
}

// Each case writes one flag and returns, so a value outside the list changes nothing.
// ActivityCompleted also clears activityArea.
void GameHandler::SetRoadsideFlag(RoadsideFlag flag, bool on) {
  switch (flag) {
    case RoadsideFlag::ActivityArea: activityArea = on; return;
    case RoadsideFlag::CarWashArea: CarWashArea = on; return;
    case RoadsideFlag::MissionPassCutSceneArea: missionPassCutSceneArea = on; return;
    case RoadsideFlag::ReachedLevelPassArea: ReachedLevelPassArea = on; return;
  }
}

// Acts only on the first entry of missionModeLevels, and only when the level object carries a
// GameplayCarrerMode with MissionMode set. The "on" list is applied last, so it decides for an
// object named in both.
void GameHandler::MissionActivityDone() {
  auto* script = gameObject().GetComponent<GameplayCarrerMode>();
  if (script == nullptr || !script->MissionMode) return;
  if (script->missionModeLevels.empty() || !script->missionModeLevels.front()) return;
  const StationsData& mission = *script->missionModeLevels.front();
  ShowAll(mission.activityOff, false);
  ShowAll(mission.activityOn, true);
}

// The bar is the Image on the slider object's first child, so that child must stay first in the
// scene. `fill` is passed on without clamping here.
void GameHandler::SetCarWashProgress(float fill) {
  if (!carWashingSlider || carWashingSlider->transform().childCount() == 0) return;
  if (auto* image = carWashingSlider->transform().GetChild(0).gameObject().GetComponent<engine::Image>())
    image->fillAmount = fill;
}

// Clears the pedal's pressed flag directly, without waiting for the finger to lift.
void GameHandler::ReleaseAccelerator() {
  if (GasBtn) GasBtn->pressing = false;
}

// Looked up on each call rather than cached. Callers must handle null, returned when the object is
// unassigned or has no Slider.
engine::Slider* GameHandler::jackSlider() const {
  return JackSlider ? JackSlider->GetComponent<engine::Slider>() : nullptr;
}

}  // namespace game
