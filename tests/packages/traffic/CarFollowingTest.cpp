// The car-following rule on its own: the gap it keeps grows with speed, it brakes harder the
// shorter the gap, and it never asks for more than its hardest braking.

#include <gtest/gtest.h>

#include "packages/traffic/CarFollowing.h"

using traffic::CarFollowing;

TEST(CarFollowing, TheWantedGapGrowsWithSpeedAndWithClosingIn) {
  const CarFollowing f;
  EXPECT_FLOAT_EQ(f.WantedGap(0.0f, 0.0f), f.standstillGap);
  EXPECT_LT(f.WantedGap(10.0f, 10.0f), f.WantedGap(20.0f, 20.0f));
  EXPECT_LT(f.WantedGap(15.0f, 15.0f), f.WantedGap(15.0f, 5.0f)) << "closing in on a slower car needs more room";
  EXPECT_NEAR(f.WantedGap(20.0f, 20.0f), f.standstillGap + 20.0f * f.headway, 1e-4f);
}

TEST(CarFollowing, BrakesHarderTheShorterTheGapAndHoldsStillAtTheStandstillGap) {
  const CarFollowing f;
  struct Case {
    const char* name;
    float speed, gap, leaderSpeed;
    float atMost, atLeast;  // m/s^2
  };
  const Case cases[] = {
      {"free road far ahead at half speed: speeds up", 7.0f, 500.0f, 7.0f, f.maxAcceleration, 0.5f},
      {"standing at the standstill gap: stays", 0.0f, f.standstillGap, 0.0f, 0.01f, -0.01f},
      {"at speed, far behind a standing car: brakes gently", 14.0f, 120.0f, 0.0f, -0.1f, -f.comfortableBraking},
      {"at speed, close behind a standing car: brakes hard", 14.0f, 15.0f, 0.0f, -f.comfortableBraking,
       -f.hardestBraking},
      {"touching: the hardest braking", 10.0f, 0.0f, 0.0f, -f.hardestBraking, -f.hardestBraking},
  };
  for (const Case& c : cases) {
    const float a = f.Behind(c.speed, 14.0f, c.gap, c.leaderSpeed);
    EXPECT_LE(a, c.atMost) << c.name;
    EXPECT_GE(a, c.atLeast) << c.name;
  }
}
