// GameHandler: what the roadside activities ask of the level (world/activities/RoadsideLevel.h):
// the tyre-change, phone and stop screens, the area flags, the accelerator and the jack's slider.

#include "engine/ui/Slider.h"
#include "game/level/CabinUi.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/PedalButton.h"

namespace game {

using namespace cabin_ui;

void GameHandler::ShowRoadsideScreen(RoadsideScreen screen, bool shown) {
  switch (screen) {
    case RoadsideScreen::GameplayPanel: return Show(GameplayPanel, shown);
    case RoadsideScreen::WheelInput: return Show(WheelInput, shown);
    case RoadsideScreen::LoadingScrenPanel: return Show(LoadingScrenPanel, shown);
    case RoadsideScreen::ObjectivePanel: return Show(ObjectivePanel, shown);
    case RoadsideScreen::ChangeTireUi: return Show(ChangeTireUi, shown);
    case RoadsideScreen::JackControlBtn: return Show(JackControlBtn, shown);
    case RoadsideScreen::DrillBtn: return Show(DrillBtn, shown);
    case RoadsideScreen::ChangeTireBtn: return Show(ChangeTireBtn, shown);
    case RoadsideScreen::TakeRestBtn: return Show(TakeRestBtn, shown);
    case RoadsideScreen::FuelStationPanel: return Show(FuelStationPanel, shown);
  }
}

void GameHandler::SetRoadsideFlag(RoadsideFlag flag, bool on) {
  switch (flag) {
    case RoadsideFlag::ActivityArea: activityArea = on; return;
    case RoadsideFlag::CarWashArea: CarWashArea = on; return;
    case RoadsideFlag::MissionPassCutSceneArea: missionPassCutSceneArea = on; return;
    case RoadsideFlag::ReachedLevelPassArea: ReachedLevelPassArea = on; return;
  }
}

void GameHandler::ReleaseAccelerator() {
  if (GasBtn) GasBtn->pressing = false;
}

engine::Slider* GameHandler::jackSlider() const {
  return JackSlider ? JackSlider->GetComponent<engine::Slider>() : nullptr;
}

}  // namespace game
