// The finish table marks the row of the place the player's bus (the ranking's last racer)
// finished in, and no row before it has finished.

#include "game/modes/FinishTableMarker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/modes/RankingSystem.h"
#include "support/TestEngine.h"

namespace {

TEST(RaceFinishTable, MarksTheRowOfThePlaceThePlayersBusFinishedIn) {
  testing_support::TestEngine te;
  engine::World& world = te.engine->world();
  auto& ranking = world.CreateObject("Controller").AddComponent<game::RankingSystem>();
  engine::GameObject& line = world.CreateObject("W0");
  line.transform().SetPosition({100, 0, 0});
  ranking.waypoints.emplace_back(&line);
  std::vector<engine::GameObject*> racers;
  for (int i = 0; i < 4; ++i) {  // three opponents, then the player's bus
    racers.push_back(&world.CreateObject("Racer" + std::to_string(i)));
    ranking.racers.emplace_back(racers.back());
  }
  ranking.SetStarter();
  auto& marker = world.CreateObject("Table").AddComponent<game::FinishTableMarker>();
  std::vector<engine::GameObject*> rows;
  for (int i = 0; i < 4; ++i) {
    rows.push_back(&world.CreateObject("You" + std::to_string(i)));
    marker.highlights.emplace_back(rows.back());
  }
  auto marked = [&] {
    std::vector<bool> shown;
    for (auto* row : rows) shown.push_back(row->activeSelf());
    return shown;
  };

  te.Frames(1);
  EXPECT_EQ(marked(), (std::vector<bool>{false, false, false, false})) << "nobody has finished";
  racers[1]->transform().SetPosition({100, 0, 0});  // an opponent first
  te.Frames(1);
  EXPECT_EQ(marked(), (std::vector<bool>{false, false, false, false})) << "an opponent's finish marks nothing";
  racers[3]->transform().SetPosition({100, 0, 0});  // then the player's bus
  te.Frames(1);
  te.Frames(1);  // the ranking runs before or after the table within a frame; a frame later both agree
  EXPECT_EQ(marked(), (std::vector<bool>{false, true, false, false}));
}

}  // namespace
