/*
 * Checks scene changes with scenes registered in code, along with the references and object copies
 * that scenes build on. The fixture registers a component type and two small scenes, and the tests
 * switch between them at once, at the end of a frame or in the background. Requests made with
 * LoadScene and LoadSceneAsync take effect only when frames are run, so the tests look at the
 * world both before and after a frame. The later tests show when a reference turns empty and where
 * it points after its object is copied.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Holds a plain value and a reference, the two kinds of field that a copy has to treat
// differently.
struct Marker : Component {
  int value = 0;
  Ref<GameObject> buddy;
};

struct SceneFixture : ::testing::Test {
  testing_support::TestEngine e;
  void SetUp() override {
    // Both fields are registered by name before any test body runs; the copy test expects both of
    // them to arrive in the clone.
    e->registry().Add<Marker>("Marker").Field("value", &Marker::value).Field("buddy", &Marker::buddy);
    // The function runs on each load and builds the scene from scratch. Keeper is marked to
    // outlive a scene change and Scenery is not, so one switch shows both outcomes.
    e->scenes().RegisterScene("First", [](Engine& en) {
      GameObject& keeper = en.world().CreateObject("Keeper");
      en.world().CreateObject("KeeperChild", &keeper.transform());
      // Only the parent is marked. KeeperChild is expected to survive because it hangs below it.
      en.world().DontDestroyOnLoad(keeper);
      en.world().CreateObject("Scenery");
    });
    e->scenes().RegisterScene("Second", [](Engine& en) { en.world().CreateObject("Road"); });
  }
};

}  // namespace

TEST_F(SceneFixture, LoadHappensAtTheEndOfTheFrameAndSparesSurvivorsWithTheirChildren) {
  ASSERT_TRUE(e->scenes().LoadNow("First"));
  EXPECT_EQ(e->scenes().activeSceneName(), "First");
  e->scenes().LoadScene("Second");
  EXPECT_NE(e->world().Find("Scenery"), nullptr) << "nothing changes before the frame ends";
  e.Frames(1);
  EXPECT_EQ(e->scenes().activeSceneName(), "Second");
  EXPECT_EQ(e->world().Find("Scenery"), nullptr);
  EXPECT_NE(e->world().Find("Road"), nullptr);
  // Finding the child by its full path shows that it also kept its place under Keeper.
  EXPECT_NE(e->world().Find("Keeper/KeeperChild"), nullptr);
}

TEST_F(SceneFixture, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  ASSERT_TRUE(e->scenes().LoadNow("First"));
  auto op = e->scenes().LoadSceneAsync("Second");
  // Must come before the first frame, or the scene could be activated without waiting.
  op->allowSceneActivation = false;
  e.Frames(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(e->scenes().activeSceneName(), "First");
  op->allowSceneActivation = true;
  e.Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(e->scenes().activeSceneName(), "Second");
}

TEST_F(SceneFixture, AnUnknownSceneLeavesTheCurrentOneAndSaysSo) {
  ASSERT_TRUE(e->scenes().LoadNow("First"));
  // The call itself reports nothing. The unknown name comes to light when the frame runs, and then
  // only as a log line that contains it.
  e->scenes().LoadScene("Nowhere");
  e.Frames(1);
  EXPECT_EQ(e->scenes().activeSceneName(), "First");
  EXPECT_NE(e->world().Find("Scenery"), nullptr);
  EXPECT_TRUE(e->log().Contains("Nowhere"));
}

TEST(References, ReadEmptyOnceTheirObjectIsDestroyed) {
  testing_support::TestEngine e;
  GameObject& a = e->world().CreateObject("A");
  Marker& m = a.AddComponent<Marker>();
  Ref<Marker> ref(m);
  Ref<Marker> empty;
  EXPECT_TRUE(ref);
  EXPECT_FALSE(empty);
  // Destroys the component and not its object, so a stays valid and can be asked for the component
  // below. The frame is run first because the removal is only expected to be complete by its end.
  e->world().Destroy(m);
  e.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(a.GetComponent<Marker>(), nullptr);
}

TEST_F(SceneFixture, InstantiateCopiesTheHierarchyAndPointsInnerReferencesAtTheCopies) {
  GameObject& bus = e->world().CreateObject("Bus");
  GameObject& door = e->world().CreateObject("Door", &bus.transform());
  GameObject& outside = e->world().CreateObject("Stop");
  Marker& onBus = bus.AddComponent<Marker>();
  onBus.value = 7;
  // Door lies inside the hierarchy being copied, while Stop lies outside it. The two references
  // must therefore be handled differently.
  onBus.buddy = &door;
  Marker& onDoor = door.AddComponent<Marker>();
  onDoor.buddy = &outside;

  GameObject& copy = e->world().Instantiate(bus);
  EXPECT_EQ(copy.name(), "Bus(Clone)");
  Marker* copied = copy.GetComponent<Marker>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->value, 7);
  // Compared with the copy's own child, not with the original door. Keeping the old pointer would
  // tie the new bus to the first one's door.
  ASSERT_TRUE(copied->buddy);
  EXPECT_EQ(copied->buddy.Get(), &copy.transform().GetChild(0).gameObject()) << "inner reference moves to the copy";
  EXPECT_EQ(copy.transform().GetChild(0).gameObject().GetComponent<Marker>()->buddy.Get(), &outside)
      << "outer reference stays";
}
