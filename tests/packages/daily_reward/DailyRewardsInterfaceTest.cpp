// The daily reward in a scene: the prize paid through the wired operations, the claim kept in the
// data folder across sessions, a damaged record reported.

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "game/core/SaveData.h"
#include "game/frontend/MainMenuManager.h"
#include "packages/daily_reward/DailyRewardsInterface.h"
#include "support/TestEngine.h"

namespace {

// 08:00 UTC plus the four hours of offset.
constexpr std::int64_t kNoonJan1 = 1798761600 + 8 * 3600;  // 12:00 in UTC+4

// Builds a reward object whose prize event is wired to the menu's AddCurrency, with a clock that
// stands still at the given time until a test sets another.
daily_reward::DailyRewardsInterface& Rewards(testing_support::TestEngine& te, std::int64_t utc) {
  auto& rewards = te->world().CreateObject("DailyReward").AddComponent<daily_reward::DailyRewardsInterface>();
  rewards.prizes = {300, 600};
  engine::PersistentCall pay;
  pay.targetPath = "Menu";
  pay.component = "MainMenuManager";
  pay.operation = "AddCurrency";
  // The wired argument is only a placeholder: the tests see 300 and 600 coins arrive, so the prize
  // takes its place when the event fires.
  pay.args = {0};
  pay.target = &te->world().CreateObject("Menu");
  pay.target->AddComponent<game::MainMenuManager>();
  rewards.onPrize.AddPersistent(pay);
  rewards.SetClock([utc] { return daily_reward::LocalTime{utc, 4 * 3600}; });
  return rewards;
}

}  // namespace

TEST(DailyRewardsInterface, APrizeIsPaidOnceADayAndTheClaimOutlastsTheSession) {
  testing_support::TempFolder folder;
  {
    testing_support::TestEngine te(testing_support::TestConfig(folder.path()));
    const int before = game::SaveData::Instance->UserCoins;
    auto& rewards = Rewards(te, kNoonJan1);
    rewards.ClaimPrize();
    EXPECT_TRUE(rewards.lastClaim().granted);
    EXPECT_EQ(game::SaveData::Instance->UserCoins, before + 300);
    rewards.ClaimPrize();
    EXPECT_FALSE(rewards.lastClaim().granted);
    EXPECT_EQ(game::SaveData::Instance->UserCoins, before + 300);
  }
  testing_support::TestEngine te(testing_support::TestConfig(folder.path()));
  // Read again, because the sum below is counted from the coins this session starts with.
  const int before = game::SaveData::Instance->UserCoins;
  auto& sameDay = Rewards(te, kNoonJan1 + 3600);
  EXPECT_FALSE(sameDay.CanClaim());
  sameDay.SetClock([] { return daily_reward::LocalTime{kNoonJan1 + 86400, 4 * 3600}; });
  sameDay.ClaimPrize();
  // A streak of 2 needs the first session's claim, and it picks the second prize, 600.
  EXPECT_EQ(sameDay.lastClaim().streak, 2);
  EXPECT_EQ(game::SaveData::Instance->UserCoins, before + 600);
}

TEST(DailyRewardsInterface, ADamagedRecordIsReportedAndCountsAsNoClaimYet) {
  testing_support::TestEngine te;
  // The broken record must be in place before Rewards() creates the component that reads it.
  ASSERT_TRUE(te->data().Write(daily_reward::DailyRewardsInterface::kFileName, "{broken"));
  auto& rewards = Rewards(te, kNoonJan1);
  rewards.ClaimPrize();
  EXPECT_TRUE(rewards.lastClaim().granted);
  EXPECT_TRUE(te->log().Contains("DailyReward.json is damaged"));
}
