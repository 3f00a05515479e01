#pragma once
// Words of one script line: bare words, "quoted strings" (with \" \\ \n \t escapes) and [lists]
// kept whole with their spaces. A '#' that starts a word starts a comment.

#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptToken {
  std::string text;     // a string's contents without quotes; a list with its brackets
  bool quoted = false;  // written in quotes: always a string, never a keyword or a number
  bool list = false;    // written in brackets

  bool Is(std::string_view word) const { return !quoted && !list && text == word; }
};

struct TokenizedLine {
  std::vector<ScriptToken> tokens;
  std::string source;  // the line without its comment and surrounding spaces
  std::string error;   // set when the line cannot be split (unterminated quote or list)
};

TokenizedLine TokenizeScriptLine(std::string_view line);

}  // namespace app
