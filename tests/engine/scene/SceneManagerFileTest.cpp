// Scene changes to scenes read from files: right away, at the end of the frame, and in the
// background with activation held back.

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneTestTypes.h"

using namespace engine;
using scene_test::TestDoor;
using scene_test::TestLinker;

namespace {
// These tests register no scenes in code; the names passed to the manager are looked up as files.
class SceneManagerFiles : public scene_test::SceneFixture {};
}  // namespace

TEST_F(SceneManagerFiles, LoadNowBuildsTheFileSceneWithItsPrefabs) {
  ASSERT_TRUE(e->scenes().LoadNow("TestRouteA"));
  EXPECT_EQ(e->scenes().activeSceneName(), "TestRouteA");
  EXPECT_EQ(e->scenes().loadCount(), 1);
  ASSERT_NE(At("Terminus"), nullptr);
  EXPECT_EQ(At("Terminus")->tag(), "Finish");
  EXPECT_EQ(Get<TestDoor>("FirstStop/Gate")->label, "gate");
  // Only TestRouteA has been loaded, so HasScene must recognise a scene file without loading it.
  EXPECT_TRUE(e->scenes().HasScene("TestRouteB"));
  EXPECT_FALSE(e->scenes().HasScene("TestNoSuchScene"));
}

TEST_F(SceneManagerFiles, LoadSceneSwitchesAtTheEndOfTheFrameAndDropsTheOldScene) {
  ASSERT_TRUE(e->scenes().LoadNow("TestRouteA"));
  // Created after the load and marked to survive, so it is the one object expected on both sides
  // of the switch.
  GameObject& kept = e->world().CreateObject("Kept");
  e->world().DontDestroyOnLoad(kept);
  e->scenes().LoadScene("TestRouteB");
  EXPECT_NE(At("Terminus"), nullptr);  // nothing changes before the frame ends
  EXPECT_EQ(At("Interchange"), nullptr);
  e.Frames(1);
  EXPECT_EQ(At("Terminus"), nullptr);
  ASSERT_NE(At("Interchange"), nullptr);
  // The reference must lead to the new scene's own Bay once the switch is complete.
  EXPECT_EQ(Get<TestLinker>("Interchange")->target.Get(), At("Interchange/Bay"));
  EXPECT_NE(At("Kept"), nullptr);
  EXPECT_EQ(e->scenes().activeSceneName(), "TestRouteB");
}

TEST_F(SceneManagerFiles, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  ASSERT_TRUE(e->scenes().LoadNow("TestRouteA"));
  auto operation = e->scenes().LoadSceneAsync("TestRouteB");
  // Has to be set before the next frame runs, since the load may otherwise activate the scene as
  // soon as it is ready.
  operation->allowSceneActivation = false;
  e.Frames(5);
  // Progress stops at 0.9 however many frames pass; the rest stands for the activation, which is
  // still held back.
  EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
  EXPECT_FALSE(operation->isDone());
  EXPECT_NE(At("Terminus"), nullptr);
  EXPECT_EQ(At("Interchange"), nullptr);

  operation->allowSceneActivation = true;
  // A single frame is enough because the loading itself has already finished.
  e.Frames(1);
  EXPECT_TRUE(operation->isDone());
  EXPECT_FALSE(operation->failed());
  EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
  EXPECT_EQ(At("Terminus"), nullptr);
  EXPECT_NE(At("Interchange"), nullptr);
}

namespace {
class SceneManagerBrokenFiles : public scene_test::TempContentFixture {};
}  // namespace

TEST_F(SceneManagerBrokenFiles, ABrokenSceneFailsWithItsErrorsLoggedAndTheCurrentSceneKeptWhenAsync) {
  Write("scenes/Good.json", R"({"objects": [{"name": "Home"}]})");
  Write("scenes/Broken.json", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
  ASSERT_TRUE(e->scenes().LoadNow("Good"));
  EXPECT_FALSE(e->scenes().LoadNow("Broken"));
  EXPECT_TRUE(e->log().Contains("Broken.json at X [Nope]: unknown component type 'Nope'"));

  // Good is loaded again so that the second half starts from a known scene, whatever the failed
  // immediate load left behind.
  ASSERT_TRUE(e->scenes().LoadNow("Good"));
  auto operation = e->scenes().LoadSceneAsync("Broken");
  e.Frames(2);
  // Done only means that the operation has ended. A failed load is done as well, so callers must
  // also ask failed().
  EXPECT_TRUE(operation->isDone());
  EXPECT_TRUE(operation->failed());
  EXPECT_NE(At("Home"), nullptr);  // the problem was found before the old scene went
  EXPECT_EQ(e->scenes().activeSceneName(), "Good");
}
