#pragma once
// Pausing the running level from outside it: the window that loses focus pauses the level the
// way its pause button does, without the app knowing the level's classes.

namespace game {

// Pauses the level that is running, if any and not paused already; outside a level (the menus)
// there is nothing to pause.
void PauseRunningLevel();

}  // namespace game
