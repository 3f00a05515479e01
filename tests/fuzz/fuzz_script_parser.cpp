// Feeds arbitrary bytes to the script parser as a --script file. Whatever the text holds, the
// parser must not crash, must report every bad line with a line number the text has, and may
// accept a script only when it reported nothing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/script/ScriptParser.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  app::Script script;
  std::vector<app::ScriptError> errors;
  const bool ok = app::ScriptParser::Parse(text, "fuzz.script", script, errors);
  Check(ok == errors.empty());
  for (const app::ScriptError& e : errors) {
    Check(e.line >= 1 && e.line <= lines);
    Check(!e.message.empty());
    Check(e.ToString().rfind("fuzz.script:", 0) == 0);
  }
  for (const app::ScriptCommand& c : script.commands) Check(c.line >= 1 && c.line <= lines);
  return 0;
}
