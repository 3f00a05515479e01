// Feeds arbitrary bytes to the daily reward's record reader as DailyReward.json. Whatever the
// file holds, the reader must not crash, a refused record must say why, and an accepted one must
// be written and read back as itself and still refuse a claim on its own day.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "packages/daily_reward/DailyClock.h"
#include "packages/daily_reward/DailyRewardBook.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  std::string error;
  const auto state = daily_reward::DailyRewardBook::Parse(text, error);
  if (!state) {
    Check(!error.empty());
    return 0;
  }
  daily_reward::DailyRewardBook book({100, 200, 300});
  book.SetState(*state);
  const auto again = daily_reward::DailyRewardBook::Parse(book.Serialize(), error);
  Check(again.has_value());
  Check(again->lastClaimDay == state->lastClaimDay && again->latestSeenSeconds == state->latestSeenSeconds &&
        again->streak == state->streak);
  // The day of the last claim, at the latest time seen: never a second prize.
  if (state->lastClaimDay && *state->lastClaimDay > std::numeric_limits<std::int64_t>::min() / 86400 + 1 &&
      *state->lastClaimDay < std::numeric_limits<std::int64_t>::max() / 86400 - 1) {
    const std::int64_t noon = *state->lastClaimDay * 86400 + 43200;
    const daily_reward::LocalTime sameDay{std::max(noon, state->latestSeenSeconds), 0};
    if (sameDay.day() == *state->lastClaimDay) Check(!book.Claim(sameDay).granted);
  }
  const auto claim = book.Claim({state->latestSeenSeconds, 0});
  if (claim.granted) Check(claim.prize == 100 || claim.prize == 200 || claim.prize == 300);
  return 0;
}
