// GameHandler: what the race scene's start, finish and position display ask of the level
// (modes/RaceLevel.h), answered from the level's own panels.

#include "game/level/CabinUi.h"
#include "game/level/GameHandler.h"

namespace game {

using namespace cabin_ui;

void GameHandler::ShowGameplayPanel(bool shown) { Show(GameplayPanel, shown); }

bool GameHandler::LoadingScreenShown() const { return LoadingScrenPanel && LoadingScrenPanel->activeInHierarchy(); }

}  // namespace game
