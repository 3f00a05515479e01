#pragma once
// The colour and style tags the game writes into its log lines ("Saving Contents:
// <color=Green>Successful</color>"): turned into terminal colours for a console that is a
// terminal, and taken out for everything else (a log file, a pipe), so that only the words show.
//
// Known tags: <color=Name> (a colour name, any case), <color=#RRGGBB> and <color=#RRGGBBAA>,
// closed by </color>; <b>...</b> and <i>...</i>. Tags nest. A tag that is unknown, malformed, never
// closed, or closed out of order stays in the line as it was written.

#include <string>
#include <string_view>

namespace engine {

class LogMarkup {
 public:
  // The line without its tags.
  static std::string Strip(std::string_view line);
  // The line with its tags as ANSI escape sequences, ending in a reset when any were used.
  static std::string ToAnsi(std::string_view line);
};

}  // namespace engine
