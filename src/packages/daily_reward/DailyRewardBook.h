#pragma once
// The claim rules of the daily reward, apart from any scene: which day was claimed last and what
// a claim now is worth. One claim per local calendar day; a clock set back (to claim a day again,
// or to a day before the last claim) gains nothing, and the book keeps the latest time it has
// seen so that turning the clock back and then forward to "tomorrow" within the same real day
// gains nothing either. Consecutive days make a streak that walks the prize list and starts over
// after its end or after a missed day.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace daily_reward {

struct LocalTime;

struct ClaimResult {
  bool granted = false;
  int prize = 0;       // the prize list's entry for this claim; 0 when not granted
  int streak = 0;      // consecutive days claimed, this one included (1 for the first)
  std::string reason;  // why not: "already claimed today", "clock is behind the last claim"
};

class DailyRewardBook {
 public:
  // The kept state, as the file holds it.
  struct State {
    std::optional<std::int64_t> lastClaimDay;  // local day of the last claim
    std::int64_t latestSeenSeconds = 0;        // the latest UTC time a claim was asked at
    int streak = 0;
  };

  explicit DailyRewardBook(std::vector<int> prizes);

  // Whether a claim at `now` would be granted (nothing changes).
  bool CanClaim(const LocalTime& now) const;
  // Claims today's prize at `now`.
  ClaimResult Claim(const LocalTime& now);

  const State& state() const { return state_; }
  void SetState(const State& state) { state_ = state; }

  // JSON text of the state, and back; a damaged text gives nullopt and an error naming the fault.
  std::string Serialize() const;
  static std::optional<State> Parse(const std::string& text, std::string& error);

 private:
  std::string Refusal(const LocalTime& now) const;

  std::vector<int> prizes_;
  State state_;
};

}  // namespace daily_reward
