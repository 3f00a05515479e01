/*
 * Checks how timeline events are stamped with game time, printed to a stream and kept as lines.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay/Timeline.h"

using app::Timeline;

TEST(AutoplayTimeline, StampsEachLineWithGameTimeInAColumnOfTenthsOfSeconds) {
  struct Case {
    double seconds;
    const char* line;
  };
  // The number is rounded, not cut, so 59.96 reads 60.0, and is padded to six characters, which
  // 1234.5 just fills.
  const Case cases[] = {
      {0.0, "[   0.0 s] engine on"},
      {12.34, "[  12.3 s] engine on"},
      {59.96, "[  60.0 s] engine on"},
      {1234.5, "[1234.5 s] engine on"},
  };
  for (const Case& c : cases) EXPECT_EQ(Timeline::Line(c.seconds, "engine on"), c.line);
}

TEST(AutoplayTimeline, PrintsEveryEventOnItsOwnLineAndKeepsThem) {
  std::ostringstream out;
  Timeline timeline(out);
  timeline.Event(1.0, "doors open");
  timeline.Event(2.5, "doors closed");
  EXPECT_EQ(out.str(), "[   1.0 s] doors open\n[   2.5 s] doors closed\n");
  ASSERT_EQ(timeline.lines().size(), 2u);
  // The kept line has no newline; that goes to the stream alone.
  EXPECT_EQ(timeline.lines()[1], "[   2.5 s] doors closed");
}
