#pragma once
// The autoplays `--autoplay NAME` knows, and the one entry point the app calls.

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

class AutoplayCatalog {
 public:
  // The known names, in the order the help lists them ("career").
  static const std::vector<std::string>& Names();
  static bool Knows(std::string_view name);
  // "career" (comma-separated when there are several).
  static std::string NamesText();

  // Plays the autoplay `name` on an engine whose first scene is loaded, its timeline on `out`.
  // 0 when it played through; 1 when it failed (the reason on `err`) or `name` is unknown.
  static int Run(std::string_view name, std::uint64_t seed, engine::Engine& engine, RunLimits limits, std::ostream& out,
                 std::ostream& err);
};

}  // namespace app
