#pragma once
// The autoplays `--autoplay NAME` knows: one script per name, content/autoplay/NAME.script, run by
// the script runner in its timeline style. What an autoplay taps, waits for and prints is all in
// its script; this is only the lookup and the report of how it ended.
//
// A mode with numbered levels plays them all from one script: content/autoplay/levels.json names
// the script and its level count ({"courtesy": 9}), and `courtesy-1` to `courtesy-9` run
// courtesy.script with $level 1 to 9. Such a script has no name of its own.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/RunLimits.h"

namespace engine {
class Engine;
}

namespace app {

class ScriptContext;

class AutoplayCatalog {
 public:
  // `--autoplay list` prints the names instead of playing one.
  static constexpr const char* kListName = "list";
  // Seconds of game time the last screen stays up after a passed autoplay, for whoever watches
  // the window or the recording.
  static constexpr double kLastScreenSeconds = 3.0;

  // The names of the scripts in <contentDir>/autoplay, sorted ("career").
  static std::vector<std::string> Names(const std::string& contentDir);
  static bool Knows(const std::string& contentDir, std::string_view name);
  // "career" (comma-separated when there are several); "none" without any.
  static std::string NamesText(const std::string& contentDir);
  static std::string ScriptPath(const std::string& contentDir, std::string_view name);
  // The level a numbered autoplay plays (3 for "courtesy-3"), 0 for any other.
  static int LevelOf(const std::string& contentDir, std::string_view name);

  // Plays the autoplay `name` on an engine whose first scene is loaded, its timeline on `out`.
  // The script sees the seed as $seed, the name as $autoplay and a numbered one's level as $level. 0 when it played
  // through; 1 when it failed (the step and the reason on `err` and on the timeline) or its script is unknown or
  // broken.
  static int Run(std::string_view name, std::uint64_t seed, engine::Engine& engine, RunLimits limits, std::ostream& out,
                 std::ostream& err);
  // The same on a context of the caller's (a benchmark that watches every frame).
  static int Run(std::string_view name, std::uint64_t seed, ScriptContext& context, std::ostream& out,
                 std::ostream& err);
};

}  // namespace app
