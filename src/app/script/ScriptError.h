#pragma once
// A line of a script that cannot be run, with where it is.

#include <string>

namespace app {

struct ScriptError {
  std::string file;
  int line = 0;
  std::string message;
  std::string source;  // the offending line as written

  // "file:line: error: message" and the line below it.
  // Built by appending: GCC 12 warns falsely (-Wrestrict) about "literal" + std::string&&.
  std::string ToString() const {
    std::string text = file;
    if (line > 0) text.append(":").append(std::to_string(line));
    text.append(": error: ").append(message);
    if (!source.empty()) text.append("\n    ").append(source);
    return text;
  }
};

}  // namespace app
