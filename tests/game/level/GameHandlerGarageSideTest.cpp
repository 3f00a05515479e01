// What the showroom asks of the level: its loading panel, one of its buses made the player's, and
// the first story level's start.

#include "engine/core/World.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/garage/ShowroomLevel.h"
#include "game/level/LevelStartingScript.h"
#include "game/level/LevelTestScene.h"

namespace {

using GarageSide = level_test::LevelScene;

}  // namespace

TEST_F(GarageSide, TheShowroomMakesOneBusTheLevelsAndHidesTheOthers) {
  StartLevel();
  auto* level = game::LevelLink::Find<game::ShowroomLevel>(te->world());
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->MakeCurrentBus(1), At("Buses/Bus1"));
  EXPECT_TRUE(Shown("Buses/Bus1"));
  EXPECT_FALSE(Shown("Buses/Bus0"));
  EXPECT_EQ(Handler().currentBus.Get(), At("Buses/Bus1"));
  EXPECT_EQ(Handler().currentBusController.Get(), At("Buses/Bus1")->GetComponent<game::myController>());
  // A number the level has no bus for changes nothing.
  EXPECT_EQ(level->MakeCurrentBus(7), nullptr);
  EXPECT_EQ(Handler().currentBus.Get(), At("Buses/Bus1"));
  level->ShowLoadingPanel(true);
  EXPECT_TRUE(Shown("Canvas/LoadingScrenPanel"));
  level->ShowLoadingPanel(false);
  EXPECT_FALSE(Shown("Canvas/LoadingScrenPanel"));
}

TEST_F(GarageSide, TheFirstStoryLevelStartsAtItsLevelScriptsStartPoint) {
  StartLevel();
  auto* level = game::LevelLink::Find<game::ShowroomLevel>(te->world());
  ASSERT_NE(level, nullptr);
  glm::vec3 position{0.0f};
  glm::quat rotation{1, 0, 0, 0};
  engine::GameObject& first = *Handler().JungleLevels.front();
  if (first.GetComponent<game::LevelStartingScript>() == nullptr) first.AddComponent<game::LevelStartingScript>();
  EXPECT_FALSE(level->FirstLevelStart(position, rotation));  // no start point yet
  engine::GameObject& start = te->world().CreateObject("Start");
  start.transform().SetPosition({12, 0, -30});
  first.GetComponent<game::LevelStartingScript>()->LevelStartPoint = &start;
  ASSERT_TRUE(level->FirstLevelStart(position, rotation));
  EXPECT_EQ(position, glm::vec3(12, 0, -30));
}
