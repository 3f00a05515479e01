/*
 * Pauses the current GameHandler, taking a time scale of zero as already paused.
 */
#include "game/level/LevelPause.h"

#include "game/level/GameHandler.h"

namespace game {

void PauseRunningLevel() {
  GameHandler* level = GameHandler::Instance.Get();
  if (level != nullptr && level->time().timeScale() > 0.0f) level->PauseGame();
}

}  // namespace game
