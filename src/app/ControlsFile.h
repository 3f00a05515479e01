#pragma once
// The player's key layout: controls.json in the data folder, read into the engine's input bindings
// when a window opens. A first run writes the default layout there so that players have a file to
// edit. The file names the game's inputs and the keys (lower-case key names, engine/input/KeyName.h)
// that drive them:
//
//   {
//     "buttons": {"Horn": ["h", "space"], "Door": ["f"], ...},
//     "axes": {"Steer": {"negative": ["a", "left"], "positive": ["d", "right"]},
//              "Throttle": {"positive": ["w", "up"]}, ...}
//   }
//
// Inputs left out keep their default keys; an empty list unbinds one. The range of an axis (pedals
// 0..1, steering -1..1) is the game's and not in the file. A file that cannot be read, is not valid
// JSON, names an unknown input or holds a value of the wrong type is refused as a whole: one
// warning names the file and the place, the defaults are used and the file is left as it is, so
// the player can mend it.

#include <string>
#include <string_view>

#include "engine/input/InputBindings.h"

namespace engine {
class DataFolder;
class Log;
}  // namespace engine

namespace app {

class ControlsFile {
 public:
  static constexpr const char* kFileName = "controls.json";

  // `text` over the default layout; false with the place and the fault in `error` (then `out` is
  // left untouched).
  static bool Parse(std::string_view text, engine::InputBindings& out, std::string& error);
  // `bindings` as the file's JSON, one input per line, for players to edit.
  static std::string Format(const engine::InputBindings& bindings);

  // The layout a run uses: the file's, else the defaults (writing them when the file is missing).
  static engine::InputBindings Load(const engine::DataFolder& folder, engine::Log& log);
};

}  // namespace app
