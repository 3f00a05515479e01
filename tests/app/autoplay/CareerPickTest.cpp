/*
 * Checks the arithmetic that turns a seed into a departure and a row, with no engine or menu
 * involved. The pick must stay in range, cover each pair before repeating, and give the station
 * key and description that the career run prints.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "app/autoplay/CareerPick.h"

using app::CareerPick;

TEST(AutoplayCareerPick, TwentyEightSeedsVisitEveryDepartureAndRowOnceThenRepeat) {
  std::set<std::pair<int, int>> pairs;
  for (std::uint64_t seed = 0; seed < 28; ++seed) {
    const CareerPick pick = CareerPick::ForSeed(seed);
    ASSERT_GE(pick.departure, 0);
    ASSERT_LT(pick.departure, CareerPick::kDepartures);
    ASSERT_GE(pick.row, 0);
    ASSERT_LT(pick.row, CareerPick::kRows);
    pairs.insert({pick.departure, pick.row});
    EXPECT_EQ(CareerPick::ForSeed(seed + 28), pick) << "seed " << seed;
  }
  // A set drops duplicates, so 28 entries from 28 seeds mean that no pair came twice: 4 departures
  // times 7 rows.
  EXPECT_EQ(pairs.size(), 28u);
}

TEST(AutoplayCareerPick, TheDocumentedSeedsPickShortJobsBetweenNeighbours) {
  // The board's first row leads to DUBAI from ABU DHABI and from Sharjah, both next to it on the
  // highway; seed 0 is DUBAI's first row, the long job to Ajman.
  struct Case {
    std::uint64_t seed;
    CareerPick pick;
    const char* station;
  };
  // The last seed needs more than 32 bits. 2^40 % 28 is 16, which gives departure 0 and row 4; cut
  // to 32 bits it would be 0 and give row 0.
  const Case cases[] = {
      {0, {0, 0}, "Dubai"},
      {1, {1, 0}, "AbuDhabi"},
      {2, {2, 0}, "Sharjah"},
      {3, {3, 0}, "Ajman"},
      {5, {1, 1}, "AbuDhabi"},
      {27, {3, 6}, "Ajman"},
      {1ull << 40, CareerPick::ForSeed((1ull << 40) % 28), "Dubai"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CareerPick::ForSeed(c.seed), c.pick) << "seed " << c.seed;
    EXPECT_EQ(CareerPick::StationKey(c.pick.departure), c.station) << "seed " << c.seed;
  }
}

TEST(AutoplayCareerPick, StationKeysOutsideTheRegionAreEmpty) {
  EXPECT_EQ(CareerPick::StationKey(-1), "");
  EXPECT_EQ(CareerPick::StationKey(4), "");
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ((CareerPick{2, 5}.Describe()), "departure 2 (Sharjah), row 5");
}
