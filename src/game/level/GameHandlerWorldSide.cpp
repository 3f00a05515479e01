// GameHandler: what the stops, the job buttons and the activity bays ask of the level
// (world/passengers/BoardingLists.h, StopScreens.h, world/activities/ActivityLevel.h). The boarding
// lists and the door state are the level's own fields, answered in the header.

#include "game/level/CabinUi.h"
#include "game/level/GameHandler.h"

namespace game {

using namespace cabin_ui;

void GameHandler::ShowStopScreen(StopScreen screen, bool shown) {
  switch (screen) {
    case StopScreen::GameplayPanel: return Show(GameplayPanel, shown);
    case StopScreen::WheelInput: return Show(WheelInput, shown);
    case StopScreen::ObjectivePanel: return Show(ObjectivePanel, shown);
    case StopScreen::RoutePanel: return Show(RoutePanel, shown);
    case StopScreen::FirstStartEnginePanel: return Show(FirstStartEnginePanel, shown);
  }
}

void GameHandler::DockAt(engine::GameObject& bay) {
  currentBusStop = &bay;
  activityArea = true;
}

}  // namespace game
