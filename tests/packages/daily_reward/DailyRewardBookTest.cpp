// The daily reward's claim rules: one claim a local calendar day, nothing for a clock turned
// back, a streak that walks the prize list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "packages/daily_reward/DailyClock.h"
#include "packages/daily_reward/DailyRewardBook.h"

using daily_reward::DailyRewardBook;
using daily_reward::LocalTime;

namespace {

constexpr std::int64_t kDay = 86400;
// Seconds to add to UTC to get local time.
constexpr std::int32_t kDubai = 4 * 3600;
// A whole number of days, 20819 times 86400, so dividing it by kDay below gives the day number
// exactly.
constexpr std::int64_t kJan1 = 1798761600;  // 2027-01-01 00:00 UTC

// Local time `hours` after local midnight of 2027-01-01 in UTC+4.
LocalTime At(double hours, std::int32_t offset = kDubai) {
  // Local midnight in UTC+4 comes four hours before the UTC one, so the offset is taken away:
  // At(9) is 05:00 UTC. Parts of a second are cut off.
  return {kJan1 - offset + static_cast<std::int64_t>(hours * 3600.0), offset};
}

}  // namespace

TEST(DailyRewardBook, ClaimsFollowTheLocalCalendarDayAndAClockTurnedBackGainsNothing) {
  struct Step {
    double hours;  // since local midnight of the first day
    bool granted;
    int prize;
    const char* reason;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // Hours run on past 24: 33 is 09:00 on the second day and 81 is 09:00 on the fourth, which
  // leaves the third day missed. With three prizes the fourth claim in a row pays 100 again. In
  // the last case 19 follows 20 on the same day, and the expected reason shows that the clock is
  // checked before the day.
  const Case cases[] = {
      {"twice on one day", {{9, true, 100, ""}, {23.9, false, 0, "already claimed today"}}},
      {"just before and just after local midnight", {{23.9, true, 100, ""}, {24.05, true, 200, ""}}},
      {"the next day and the one after", {{9, true, 100, ""}, {33, true, 200, ""}, {57, true, 300, ""}}},
      {"a missed day starts the streak over", {{9, true, 100, ""}, {33, true, 200, ""}, {81, true, 100, ""}}},
      {"the streak starts over after the list",
       {{1, true, 100, ""}, {25, true, 200, ""}, {49, true, 300, ""}, {73, true, 100, ""}}},
      {"a clock set back to the day before", {{30, true, 100, ""}, {10, false, 0, "clock is behind the last claim"}}},
      {"back a day, then forward to the same day",
       {{30, true, 100, ""},
        {10, false, 0, "clock is behind the last claim"},
        {31, false, 0, "already claimed today"}}},
      {"back within the same day and then to tomorrow early",
       {{20, true, 100, ""}, {19, false, 0, "clock is behind the last claim"}, {24.5, true, 200, ""}}},
  };
  for (const Case& c : cases) {
    // One book serves all steps of a case, as each step depends on the claims and refusals before
    // it.
    DailyRewardBook book({100, 200, 300});
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      const LocalTime now = At(s.hours);
      // Asked before Claim() with the same time, so the two must agree, and asking must not use up
      // the day's claim.
      EXPECT_EQ(book.CanClaim(now), s.granted) << c.name << ", step " << i;
      const auto result = book.Claim(now);
      EXPECT_EQ(result.granted, s.granted) << c.name << ", step " << i;
      EXPECT_EQ(result.prize, s.prize) << c.name << ", step " << i;
      EXPECT_EQ(result.reason, s.reason) << c.name << ", step " << i;
    }
  }
}

TEST(DailyRewardBook, TheDayIsThePlayersLocalOneNotTheUtcDay) {
  // 22:00 UTC on 1 January is already 2 January in the Emirates and still 1 January in London.
  const std::int64_t utc = kJan1 + 22 * 3600;
  struct Case {
    std::int32_t offset;
    std::int64_t day;
  };
  // 22:00 UTC plus four hours is 02:00 on the next day; minus five hours it is 17:00 on the same
  // day.
  const Case cases[] = {{kDubai, kJan1 / kDay + 1}, {0, kJan1 / kDay}, {-5 * 3600, kJan1 / kDay}};
  for (const Case& c : cases) EXPECT_EQ((LocalTime{utc, c.offset}.day()), c.day) << c.offset;
  // Before 1970 a day still starts at midnight: one second before it is the day before.
  EXPECT_EQ((LocalTime{-1, 0}.day()), -1);
}

TEST(DailyRewardBook, TheKeptStateReadsBackAndADamagedOneIsRefusedWithItsFault) {
  DailyRewardBook book({100, 200});
  book.Claim(At(9));
  std::string error;
  const auto state = DailyRewardBook::Parse(book.Serialize(), error);
  ASSERT_TRUE(state.has_value()) << error;
  // A second book that knows only the parsed state. It refuses hour 12, the same day as the claim
  // at 9, and pays the second prize at hour 30, so both the day and the streak came through.
  DailyRewardBook again({100, 200});
  again.SetState(*state);
  EXPECT_FALSE(again.Claim(At(12)).granted);
  EXPECT_EQ(again.Claim(At(30)).prize, 200);

  struct Bad {
    const char* text;
    const char* fault;
  };
  // Besides wrong types, the rows try the ends of the number range: the lowest signed 64-bit
  // value, and the highest unsigned one, which does not fit a signed field.
  const Bad bad[] = {{"[]", "not a JSON object"},
                     {"{\"lastClaimDay\": \"monday\"}", "'lastClaimDay'"},
                     {"{\"latestSeenSeconds\": 1.5}", "'latestSeenSeconds'"},
                     {"{\"streak\": -3}", "'streak'"},
                     {"{\"latestSeenSeconds\": -9223372036854775808}", "'latestSeenSeconds'"},
                     {"{\"lastClaimDay\": 18446744073709551615}", "'lastClaimDay'"},
                     {"{\"streak\": 10", "not a JSON object"}};
  for (const Bad& b : bad) {
    std::string why;
    EXPECT_FALSE(DailyRewardBook::Parse(b.text, why).has_value()) << b.text;
    EXPECT_NE(why.find(b.fault), std::string::npos) << b.text << ": " << why;
  }
}
