#pragma once
// The autoplay's printed timeline: one line per event, stamped with the game time it happened at,
//   [  12.3 s] job taken: row 2 "Sharjah" -> "Ajman", route Sharjah-Ajman, fare 1170

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class Timeline {
 public:
  explicit Timeline(std::ostream& out) : out_(out) {}

  // Prints and keeps one event at `gameSeconds` (seconds of game time since the run began).
  void Event(double gameSeconds, std::string_view text);
  // The line an event prints as, without the line break.
  static std::string Line(double gameSeconds, std::string_view text);

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::ostream& out_;
  std::vector<std::string> lines_;
};

}  // namespace app
