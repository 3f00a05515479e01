// The race's live ranking: racers ordered by waypoints passed, then by the distance to each one's
// own next waypoint; one waypoint per racer per frame; a finished racer holds its count and its
// place; a racer gone from the scene halts the ranking with the ranks kept.

#include "game/modes/RankingSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"

using game::RankingSystem;

namespace {

class RaceRanking : public ::testing::Test {
 protected:
  // Waypoints along +x at the given distances.
  RankingSystem& Course(const std::vector<float>& at, int racerCount) {
    engine::World& world = te.engine->world();
    ranking = &world.CreateObject("Controller").AddComponent<RankingSystem>();
    for (size_t i = 0; i < at.size(); ++i) {
      engine::GameObject& w = world.CreateObject("W" + std::to_string(i));
      w.transform().SetPosition({at[i], 0.0f, 0.0f});
      ranking->waypoints.emplace_back(&w);
    }
    for (int i = 0; i < racerCount; ++i) {
      engine::GameObject& racer = world.CreateObject("Racer" + std::to_string(i));
      racers.push_back(&racer);
      ranking->racers.emplace_back(&racer);
    }
    ranking->SetStarter();
    return *ranking;
  }
  void Put(int racer, float x, float z = 0.0f) {
    racers[static_cast<size_t>(racer)]->transform().SetPosition({x, 0, z});
  }

  testing_support::TestEngine te;
  RankingSystem* ranking = nullptr;
  std::vector<engine::GameObject*> racers;
};

TEST_F(RaceRanking, OrdersRacersByWaypointsPassedThenByTheDistanceToTheirOwnNextWaypoint) {
  struct Case {
    const char* name;
    std::vector<int> passed;  // waypoints each racer has passed before the frame
    std::vector<float> x;     // where each racer stands for the frame (waypoints at 0, 100, 200, 300)
    std::vector<int> ranks;
  };
  const std::vector<Case> cases = {
      {"more waypoints leads", {2, 1, 0}, {150, 160, 70}, {1, 2, 3}},
      {"equal counts, nearer the next waypoint leads", {1, 1, 1}, {40, 90, 60}, {3, 1, 2}},
      {"a racer going backwards drops back", {1, 1, 1}, {60, 20, 50}, {1, 3, 2}},
  };
  for (const Case& c : cases) {
    racers.clear();
    te.engine->world().DestroyScene();
    Course({0, 100, 200, 300}, 3);
    ranking->racerWaypoints = c.passed;
    for (int i = 0; i < 3; ++i) Put(i, c.x[static_cast<size_t>(i)]);
    te.Frames(1);
    EXPECT_EQ(ranking->racerRanks, c.ranks) << c.name;
  }
}

TEST_F(RaceRanking, EqualCountsToDifferentWaypointsCompareEachRacersOwnDistance) {
  Course({0, 100, 200, 300}, 2);
  ranking->racerWaypoints = {2, 2};
  Put(0, 150);      // 50 m short of waypoint 2
  Put(1, 200, 30);  // 30 m beside waypoint 2
  te.Frames(1);
  EXPECT_EQ(ranking->racerRanks, (std::vector<int>{2, 1}));
  // Racer 1 comes within the margin of waypoint 2 and heads for 3: one more passed, still first.
  Put(1, 198, 1);
  te.Frames(1);
  EXPECT_EQ(ranking->racerWaypoints, (std::vector<int>{2, 3}));
  EXPECT_EQ(ranking->racerRanks, (std::vector<int>{2, 1}));
}

TEST_F(RaceRanking, ARacerPassesAtMostOneWaypointAFrameEvenWithTwoWithinTheMargin) {
  Course({0, 2, 4, 100}, 1);  // three waypoints inside the 5 m margin of the start
  Put(0, 1);
  for (int frame = 1; frame <= 4; ++frame) {
    te.Frames(1);
    EXPECT_EQ(ranking->racerWaypoints[0], std::min(frame, 3)) << "frame " << frame;
  }
}

TEST_F(RaceRanking, AFinishedRacerHoldsItsCountAndThePlaceItFinishedIn) {
  Course({0, 50}, 2);
  ranking->racerWaypoints = {1, 1};
  Put(0, 49);  // racer 0 reaches the last waypoint first
  Put(1, 20);
  te.Frames(1);
  Put(1, 50);
  te.Frames(1);
  ASSERT_EQ(ranking->racerWaypoints, (std::vector<int>{2, 2})) << "the count holds at the last waypoint";
  // Racer 1 now stands nearer the line than racer 0, who drove on past it: the order of finishing
  // counts, not the distance.
  Put(0, 400);
  for (int frame = 0; frame < 3; ++frame) te.Frames(1);
  EXPECT_EQ(ranking->racerWaypoints, (std::vector<int>{2, 2}));
  EXPECT_EQ(ranking->racerRanks, (std::vector<int>{1, 2}));
  EXPECT_EQ(ranking->CompletionOrder(0), 1);
  EXPECT_EQ(ranking->CompletionOrder(1), 2);
}

TEST_F(RaceRanking, RacersEqualOnBothKeysKeepDistinctRanks) {
  Course({0, 100}, 3);
  for (int i = 0; i < 3; ++i) Put(i, 60);
  te.Frames(1);
  std::vector<int> ranks = ranking->racerRanks;
  std::sort(ranks.begin(), ranks.end());
  EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3}));
}

TEST_F(RaceRanking, ARemovedRacerHaltsTheRankingAndTheRanksKeepTheirValues) {
  Course({0, 100, 200}, 3);
  ranking->racerWaypoints = {1, 1, 1};
  Put(0, 90);
  Put(1, 50);
  Put(2, 10);
  te.Frames(1);
  ASSERT_EQ(ranking->racerRanks, (std::vector<int>{1, 2, 3}));
  const std::vector<int> waypoints = ranking->racerWaypoints;
  te.engine->world().Destroy(*racers[1]);
  te.Frames(1);
  Put(2, 99);  // would lead if the ranking still ran
  te.Frames(2);
  EXPECT_EQ(ranking->racerRanks, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ranking->racerWaypoints, waypoints);
}

TEST_F(RaceRanking, WithThreeOpponentsAndThePlayerLastThePlayersPositionIsTheFourthEntry) {
  Course({0, 100, 200}, 3);
  engine::GameObject& player = te.engine->world().CreateObject("PlayerBus");
  player.transform().SetPosition({94, 0, 0});
  ranking->racers.emplace_back(&player);  // as the level controller adds the player's bus
  ranking->SetStarter();
  ranking->racerWaypoints = {1, 1, 1, 1};
  Put(0, 40);
  Put(1, 60);
  Put(2, 80);
  te.Frames(1);
  EXPECT_EQ(ranking->racerRanks.size(), 4u);
  EXPECT_EQ(ranking->racerRanks[3], 1);
  EXPECT_EQ(ranking->RacerRank(3), 1);
  EXPECT_EQ(ranking->RacerRank(0), 4);
  EXPECT_EQ(ranking->RacerRank(4), 0) << "no such racer";
}

}  // namespace
