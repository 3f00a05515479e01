// GameHandler: what the guided tutorial asks of the level (tutorial/TutorialLevel.h): the level
// being played and the record's mode.

#include "game/core/SaveData.h"
#include "game/level/GameHandler.h"

namespace game {

int GameHandler::tutorialLevelIndex() const { return currentLevel; }

std::string GameHandler::tutorialMode() const {
  return SaveData::Instance ? SaveData::Instance->currentMode : std::string();
}

}  // namespace game
