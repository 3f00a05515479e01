#pragma once
// One run of the game from parsed options: builds the engine, registers the game, loads the
// first scene and hands over to the headless or the windowed runner, or to a script.

#include <iosfwd>

#include "app/Options.h"

namespace app {

// The process exit code: 0 done, 1 a script or an autoplay failed, the window could not open, the first scene
// could not be loaded, or a screenshot or recording could not be taken or written.
int RunApp(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
