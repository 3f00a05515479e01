/*
 * Checks the frame rate chosen under vsync: 30 on a 60 Hz display stays 30, while 59, 60, 120 and
 * 0 all become 63.
 */
#include "app/FramePacer.h"

#include <gtest/gtest.h>

TEST(FramePacer, UnderVsyncALowerTargetHoldsAndAnyOtherIsCappedJustAboveTheDisplay) {
  struct Case {
    const char* name;
    int target, refresh, expected;
  };
  // The cap sits about 5% above the refresh rate, so 144 gives 151, and 10 gives 11.
  const Case cases[] = {
      {"30 fps on a 60 Hz display", 30, 60, 30},
      {"the display's own rate", 60, 60, 63},
      {"a hair under it counts as it", 59, 60, 63},
      {"above the display", 120, 60, 63},
      {"no limit asked", 0, 60, 63},
      {"a 144 Hz display", 60, 144, 60},
      {"a 144 Hz display at its rate", 144, 144, 151},
      {"a 10 Hz display still gets a margin", 10, 10, 11},
  };
  for (const Case& c : cases) EXPECT_EQ(app::FramePacer::RateUnderVsync(c.target, c.refresh), c.expected) << c.name;
}
