#include "app/autoplay/Timeline.h"

#include <cstdio>
#include <ostream>

namespace app {

std::string Timeline::Line(double gameSeconds, std::string_view text) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "[%6.1f s] ", gameSeconds);
  return std::string(stamp).append(text);
}

void Timeline::Event(double gameSeconds, std::string_view text) {
  lines_.push_back(Line(gameSeconds, text));
  // Flushed at once: a long run shows where it is while it goes.
  out_ << lines_.back() << std::endl;
}

}  // namespace app
