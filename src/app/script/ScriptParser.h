#pragma once
// Turns script text into commands. The whole script is checked before anything runs, so a typo
// on the last line is reported before the first scene loads.

#include <string>
#include <string_view>
#include <vector>

#include "app/script/Script.h"
#include "app/script/ScriptError.h"

namespace app {

class ScriptParser {
 public:
  // Longest script file read; the longest autoplay is a few kilobytes.
  static constexpr size_t kMaxFileBytes = 1024 * 1024;

  // Parses every line of `text`; each bad line adds an error. True when there were none.
  static bool Parse(std::string_view text, const std::string& file, Script& script, std::vector<ScriptError>& errors);
  // Reads and parses a file; a file that cannot be read (a folder, or longer than kMaxFileBytes)
  // is one error at line 0.
  static bool ParseFile(const std::string& path, Script& script, std::vector<ScriptError>& errors);
};

}  // namespace app
