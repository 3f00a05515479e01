// GameHandler: what the road rules ask of the level (world/roadrules/RoadRulesLevel.h): the signal
// display, the speed-limit sign and the speed watch, the toll panel's plaza and the document check's
// screens.

#include <string>

#include "game/level/CabinUi.h"
#include "game/level/GameHandler.h"
#include "game/world/roadrules/ToolPlaza.h"

namespace game {

using namespace cabin_ui;

namespace {

const GameHandler::ObjectRef& Screen(const GameHandler& level, RoadRulesScreen screen) {
  switch (screen) {
    case RoadRulesScreen::Singal: return level.Singal;
    case RoadRulesScreen::SignalRed: return level.Red;
    case RoadRulesScreen::SignalYellow: return level.Yellow;
    case RoadRulesScreen::SignalGreen: return level.Green;
    case RoadRulesScreen::speedLimitUi: return level.speedLimitUi;
    case RoadRulesScreen::ToolPlazaPanel: return level.ToolPlazaPanel;
    case RoadRulesScreen::DocumentPanel: return level.DocumentPanel;
    case RoadRulesScreen::GameplayPanel: return level.GameplayPanel;
    case RoadRulesScreen::WheelInput: return level.WheelInput;
    case RoadRulesScreen::ObjectivePanel: return level.ObjectivePanel;
  }
  return level.Singal;
}

}  // namespace

void GameHandler::ShowRoadRulesScreen(RoadRulesScreen screen, bool shown) {
  const ObjectRef& object = Screen(*this, screen);
  // A panel held by a zone every physics step is only switched when it changes.
  if (object && object->activeSelf() != shown) Show(object, shown);
}

void GameHandler::SetSignalTime(std::string text) { Write(signalTime, text); }

void GameHandler::StartSpeedWatch(int kmh) {
  currentSpeedLimit = kmh;
  startTrackingSpeed = true;
  Show(speedLimitUi, true);
  Write(SpeedLimitTxt, std::to_string(kmh));
}

void GameHandler::SetCurrentPayablePlaza(ToolPlaza* plaza) { currentPayablePlaza = plaza; }

}  // namespace game
