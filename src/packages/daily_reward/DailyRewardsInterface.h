#pragma once
// The daily reward's face in a scene: "claim today's prize". The prize list is the scene's
// configuration (one entry a day of a streak); a granted claim calls the operations wired in
// onPrize with the prize as their one argument (the game wires its coin operation there), then
// onClaimed; a refused claim calls onRefused. The claim record lives in its own file in the data
// folder, so it outlasts the scene and the run.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/ActionList.h"
#include "engine/ui/Text.h"
#include "packages/daily_reward/DailyClock.h"
#include "packages/daily_reward/DailyRewardBook.h"

namespace engine {
class Registry;
}

namespace daily_reward {

class DailyRewardsInterface : public engine::Component {
 public:
  static constexpr const char* kFileName = "DailyReward.json";

  std::vector<int> prizes{500, 750, 1000, 1500, 2000, 3000, 5000};  // coins by day of the streak
  engine::ActionList onPrize;                                       // called with the prize as the one argument
  engine::ActionList onClaimed;                                     // after a granted claim
  engine::ActionList onRefused;                                     // after a refused one (already claimed today)
  engine::Ref<engine::Text> prizeLabel;                             // shows what today's claim gave or what was given
  engine::Ref<engine::Text> statusLabel;                            // "CLAIMED!" or "COME BACK TOMORROW"

  // Claims today's prize (the chest's animation ends here).
  void ClaimPrize();
  // Whether a claim now would be granted.
  bool CanClaim();
  const ClaimResult& lastClaim() const { return last_; }
  // The local day of the last claim kept in the data folder, if there is one.
  std::optional<std::int64_t> lastClaimedDay();

  // Puts `clock` in place of the system's (tests, scripts); an empty one restores it.
  void SetClock(DailyClock clock) { clock_ = std::move(clock); }
  // Keeps the claims in `name` instead (a script's made-up days stay out of the player's record);
  // empty goes back to kFileName.
  void SetRecordFile(std::string name) { recordFile_ = std::move(name); }

  static void Register(engine::Registry& registry);

 private:
  LocalTime Now() const;
  DailyRewardBook ReadBook();
  void WriteBook(const DailyRewardBook& book);
  void PayPrize(int prize);

  const char* RecordFile() const { return recordFile_.empty() ? kFileName : recordFile_.c_str(); }

  DailyClock clock_;
  std::string recordFile_;
  ClaimResult last_;
};

}  // namespace daily_reward
