/*
 * Decides whether a claim is allowed and what it pays, working only from the time passed in and
 * the kept State. CanClaim and Claim share Refusal, so they cannot disagree for the same time and
 * state. Serialize and Parse carry the State to and from JSON; the caller stores the text and puts
 * a parsed state back with SetState before asking.
 */
#include "packages/daily_reward/DailyRewardBook.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "packages/daily_reward/DailyClock.h"

namespace daily_reward {

DailyRewardBook::DailyRewardBook(std::vector<int> prizes) : prizes_(std::move(prizes)) {
  // At least one entry must exist, because Claim indexes the list with streak - 1.
  if (prizes_.empty()) prizes_.push_back(0);
}

std::string DailyRewardBook::Refusal(const LocalTime& now) const {
  // The latest time seen only ever moves forward: a clock behind it has been turned back.
  if (now.utcSeconds < state_.latestSeenSeconds) return "clock is behind the last claim";
  // Using <= also refuses an earlier local day, which can occur with UTC time moving forward when
  // the player's offset from UTC shrinks.
  if (state_.lastClaimDay && now.day() <= *state_.lastClaimDay) return "already claimed today";
  return {};
}

bool DailyRewardBook::CanClaim(const LocalTime& now) const { return Refusal(now).empty(); }

ClaimResult DailyRewardBook::Claim(const LocalTime& now) {
  ClaimResult result;
  result.reason = Refusal(now);
  // A refusal leaves the state untouched and reports the streak as it stands, with a prize of 0.
  if (!result.reason.empty()) {
    result.streak = state_.streak;
    return result;
  }
  const bool nextDay = state_.lastClaimDay && now.day() == *state_.lastClaimDay + 1;
  state_.streak = nextDay ? state_.streak + 1 : 1;
  // With three prizes, claims on days 100 to 103 give streaks 1, 2, 3, 1, and a next claim on day
  // 105 gives 1 again. This also catches a restored streak longer than the list.
  if (state_.streak > static_cast<int>(prizes_.size())) state_.streak = 1;
  state_.lastClaimDay = now.day();
  state_.latestSeenSeconds = now.utcSeconds;
  result.granted = true;
  result.streak = state_.streak;
  result.prize = prizes_[static_cast<size_t>(state_.streak - 1)];
  return result;
}

std::string DailyRewardBook::Serialize() const {
  nlohmann::json j;
  j["lastClaimDay"] = state_.lastClaimDay ? nlohmann::json(*state_.lastClaimDay) : nlohmann::json(nullptr);
  j["latestSeenSeconds"] = state_.latestSeenSeconds;
  j["streak"] = state_.streak;
  return j.dump(1);
}

namespace {

// Far beyond any real date (about 300,000 years either way) and far inside int64, so that day
// and time sums of a record can never overflow.
constexpr std::int64_t kLatestSeconds = 10'000'000'000'000;
// Whole days: 115,740,740.
constexpr std::int64_t kLatestDay = kLatestSeconds / 86400;

}  // namespace

// Missing keys keep their defaults and unknown keys are ignored.
std::optional<DailyRewardBook::State> DailyRewardBook::Parse(const std::string& text, std::string& error) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  State state;
  const auto day = j.find("lastClaimDay");
  if (day != j.end() && !day->is_null()) {
    // The unsigned test is needed because a huge value wraps when read as int64:
    // 18446744073709551615 becomes -1, which would pass the signed range.
    if (!day->is_number_integer() || day->get<std::int64_t>() < -kLatestDay || day->get<std::int64_t>() > kLatestDay ||
        (day->is_number_unsigned() && day->get<std::uint64_t>() > static_cast<std::uint64_t>(kLatestDay))) {
      error = "'lastClaimDay' must be a whole number of days (or null)";
      return std::nullopt;
    }
    state.lastClaimDay = day->get<std::int64_t>();
  }
  const auto seen = j.find("latestSeenSeconds");
  if (seen != j.end()) {
    if (!seen->is_number_integer() || seen->get<std::int64_t>() < -kLatestSeconds ||
        seen->get<std::int64_t>() > kLatestSeconds ||
        (seen->is_number_unsigned() && seen->get<std::uint64_t>() > static_cast<std::uint64_t>(kLatestSeconds))) {
      error = "'latestSeenSeconds' must be a whole number of seconds";
      return std::nullopt;
    }
    state.latestSeenSeconds = seen->get<std::int64_t>();
  }
  const auto streak = j.find("streak");
  if (streak != j.end()) {
    if (!streak->is_number_integer() || streak->get<std::int64_t>() < 0 || streak->get<std::int64_t>() > 10000 ||
        (streak->is_number_unsigned() && streak->get<std::uint64_t>() > 10000)) {
      error = "'streak' must be a whole number from 0 to 10000";
      return std::nullopt;
    }
    state.streak = streak->get<int>();
  }
  return state;
}

}  // namespace daily_reward
