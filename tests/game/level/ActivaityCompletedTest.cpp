// The activity reward: a whole number of coins from 150 to 399 paid and saved every time the
// activity panel shows, the level time beside it, and the double reward paying the same amount
// once more while showing twice of it.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "game/level/ActivaityCompleted.h"
#include "game/level/LevelStartScene.h"

using game::SaveLoadManager;

namespace {

class ActivityReward : public level_start_test::LevelStartScene {
 protected:
  void SetUp() override {
    LevelStartScene::SetUp();
    StartLevel();
    panel = At("Canvas/ActivityPanel");
    ASSERT_FALSE(panel->activeSelf());
    reward = &panel->AddComponent<game::ActivaityCompleted>();
    reward->activityReward = &Make("Reward", panel).AddComponent<engine::Text>();
    reward->timetxt = &Make("Time", panel).AddComponent<engine::Text>();
    reward->total = &Make("Total", panel).AddComponent<engine::Text>();
  }
  void ShowPanel() {
    panel->SetActive(false);
    panel->SetActive(true);
  }
  int Shown() { return std::stoi(reward->activityReward->text); }
  int SavedCoins() {
    SaveLoadManager::LoadGame();
    return Record().UserCoins;
  }

  engine::GameObject* panel = nullptr;
  game::ActivaityCompleted* reward = nullptr;
};

}  // namespace

TEST_F(ActivityReward, EveryShowingPaysAWholeNumberFrom150To399) {
  // Enough draws to meet both ends of the range; the save file is left alone meanwhile.
  SaveLoadManager::Release(te->data());
  int lowest = 1 << 30;
  int highest = 0;
  for (std::uint64_t seed = 1; seed <= 5000; ++seed) {
    te->random().Seed(seed);
    const int before = Record().UserCoins;
    ShowPanel();
    const int r = Shown();
    ASSERT_GE(r, 150) << "seed " << seed;
    ASSERT_LE(r, 399) << "seed " << seed;
    ASSERT_EQ(reward->total->text, std::to_string(r)) << "seed " << seed;
    ASSERT_EQ(Record().UserCoins - before, r) << "seed " << seed;
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
  }
  EXPECT_EQ(lowest, 150);
  EXPECT_EQ(highest, 399);
}

TEST_F(ActivityReward, TheRewardIsSavedAndShownBesideTheLevelTime) {
  Record().UserCoins = 1000;
  Handler().GameTime = 3725.9f;
  ShowPanel();
  EXPECT_EQ(reward->timetxt->text, "01:02:05");
  EXPECT_EQ(SavedCoins(), 1000 + Shown());
}

TEST_F(ActivityReward, TheDoubleRewardPaysTheSameAmountAgainAndShowsTwiceIt) {
  Record().UserCoins = 1000;
  ShowPanel();
  const int r = Shown();
  reward->Reward();
  EXPECT_EQ(reward->activityReward->text, std::to_string(2 * r));
  EXPECT_EQ(reward->total->text, std::to_string(2 * r));
  EXPECT_EQ(SavedCoins(), 1000 + 2 * r);
  reward->Reward();  // no guard: each press pays again
  EXPECT_EQ(reward->total->text, std::to_string(2 * r));
  EXPECT_EQ(SavedCoins(), 1000 + 3 * r);
  reward->WatchVideoForDoubleReward();
  EXPECT_EQ(SavedCoins(), 1000 + 3 * r);
}

TEST_F(ActivityReward, PaymentsStopAtTheTopOfTheBalance) {
  Record().UserCoins = INT_MAX - 10;
  ShowPanel();
  EXPECT_EQ(SavedCoins(), INT_MAX);
  reward->Reward();
  EXPECT_EQ(SavedCoins(), INT_MAX);
}
