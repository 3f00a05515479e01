// GameHandler: what the fuel station and the bus washes ask of the level
// (world/activities/RoadsideLevel.h): its panels, the wash bar and a mission's activity switch.

#include "engine/ui/Image.h"
#include "game/level/CabinUi.h"
#include "game/level/GameHandler.h"
#include "game/level/GameplayCarrerMode.h"
#include "game/level/StationsData.h"

namespace game {

using namespace cabin_ui;

namespace {

const GameHandler::ObjectRef& Screen(const GameHandler& level, RoadsideScreen screen) {
  switch (screen) {
    case RoadsideScreen::FuelStationPanel: return level.FuelStationPanel;
    case RoadsideScreen::GameplayPanel: return level.GameplayPanel;
    case RoadsideScreen::WheelInput: return level.WheelInput;
    case RoadsideScreen::ObjectivePanel: return level.ObjectivePanel;
    case RoadsideScreen::InstructionPanel: return level.InstructionPanel;
    case RoadsideScreen::WashingPanel: return level.WashingPanel;
    case RoadsideScreen::carWashingSlider: return level.carWashingSlider;
    case RoadsideScreen::LoadingScrenPanel: break;
  }
  return level.LoadingScrenPanel;
}

}  // namespace

void GameHandler::ShowRoadsideScreen(RoadsideScreen screen, bool shown) { Show(Screen(*this, screen), shown); }

bool GameHandler::RoadsideScreenShown(RoadsideScreen screen) const {
  const ObjectRef& object = Screen(*this, screen);
  return object && object->activeSelf();
}

void GameHandler::MissionActivityDone() {
  auto* script = gameObject().GetComponent<GameplayCarrerMode>();
  if (script == nullptr || !script->MissionMode) return;
  if (script->missionModeLevels.empty() || !script->missionModeLevels.front()) return;
  const StationsData& mission = *script->missionModeLevels.front();
  ShowAll(mission.activityOff, false);
  ShowAll(mission.activityOn, true);
}

void GameHandler::SetCarWashProgress(float fill) {
  if (!carWashingSlider || carWashingSlider->transform().childCount() == 0) return;
  if (auto* image = carWashingSlider->transform().GetChild(0).gameObject().GetComponent<engine::Image>())
    image->fillAmount = fill;
}

}  // namespace game
