// Rocks and the crane's hook in the physics world: a rock hangs on the hook only once the hook
// touches it, only the first time, and stays where it is carried onto only when that is its
// destination; the road counts as clear when every rock left on it lies there.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/world/activities/CraneTestScene.h"
#include "game/world/activities/RoadClearing.h"

using crane_test::CraneYard;

namespace {

// Builds a box whose tag decides how a rock reacts to touching it: "RockDump" matches the
// destination given to the yard's rocks, other tags do not. `at` is the centre and `size` the full
// extent, so {1, 1, 0} with {6, 2, 6} reaches from y 0 to y 2. It adds no Rigidbody, and the drop
// test relies on that.
engine::BoxCollider& Ground(CraneYard& yard, const std::string& name, const std::string& tag, const glm::vec3& at,
                            const glm::vec3& size) {
  engine::GameObject& object = yard.world().CreateObject(name);
  object.SetTag(tag);
  object.transform().SetPosition(at);
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.size = size;
  return box;
}

}  // namespace

// The contact has to come from the physics steps here, because Touched is never called by hand.
// Each case gets a yard of its own, so no pick carries over.
TEST(CranePickable, TheHookPicksARockOnlyWhenItTouchesIt) {
  struct Case {
    const char* name;
    glm::vec3 rockAt;
    float ropeOut;  // metres paid out after the hook settles 4 m below the tip at y 8
    bool picked;
  };
  const Case cases[] = {
      {"lowered onto the rock", {0, 0.5f, 0}, 3.5f, true},
      {"lowered beside the rock", {3, 0.5f, 0}, 3.5f, false},
      {"held above the rock", {0, 0.5f, 0}, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CraneYard yard;
    engine::GameObject& hook = yard.HangHook({0, 8, 0}, 4.0f);
    game::CranePickable& rock = yard.Rock("Rock", c.rockAt);
    int picks = 0;
    yard.crane->onPickupObject.AddListener([&] { ++picks; });
    yard.crane->Start();
    yard.crane->Inititate();
    yard.RunFor(2.0);
    EXPECT_FALSE(rock.oneTimePickup) << "nothing before the rope goes down";
    yard.crane->startOperating(9);
    // The wait takes the rope to pay out at 2 m/s: 3.5 m needs 1.75 s and brings the hook from y 4
    // to about 0.5, level with the rock's centre, while 0.5 m leaves it near 3.5, well above the
    // rock's top at 1. The rock 3 m aside starts at x 2.4, out of reach of a hook 0.25 m to either
    // side.
    yard.RunFor(c.ropeOut / 2.0f);
    yard.crane->stopOperating();
    yard.RunFor(1.0);
    EXPECT_EQ(rock.oneTimePickup, c.picked);
    EXPECT_EQ(picks, c.picked ? 1 : 0);
    EXPECT_EQ(rock.transform().parent() == &hook.transform(), c.picked);
    if (c.picked) {
      EXPECT_EQ(rock.controller.Get(), yard.crane);
      // Only the height is compared, so a sideways swing does not matter.
      const glm::vec3 below = rock.transform().position() - hook.transform().position();
      EXPECT_NEAR(below.y, -3.0f, 0.3f) << "the rock hangs 3 m under the hook";
    }
  }
}

// No frame runs in this test, so the direct Touched calls are the only contacts. The stranger
// comes first, while the rock can still be picked; after a pick its refusal would prove nothing.
TEST(CranePickable, ASecondTouchOfTheClawIsIgnoredAndAnUntaggedColliderDoesNothing) {
  CraneYard yard;
  yard.HangHook({0, 30, 0}, 4.0f);
  game::CranePickable& rock = yard.Rock("Rock", {0, 0.5f, 0});
  engine::BoxCollider& claw = *yard.crane->hook->GetComponent<engine::BoxCollider>();
  engine::BoxCollider& stranger = Ground(yard, "Car", "Traffic", {20, 0, 0}, {1, 1, 1});
  int pickups = 0;
  rock.onPickup.AddListener([&] { ++pickups; });
  rock.Touched(stranger);
  EXPECT_FALSE(rock.oneTimePickup);
  rock.Touched(claw);
  rock.Touched(claw);
  EXPECT_EQ(pickups, 1);
  EXPECT_TRUE(rock.oneTimePickup);
}

TEST(CranePickable, ACarriedRockStaysOnlyOnItsDestinationAndTurnsSolidThere) {
  struct Case {
    const char* name;
    std::string tag;
    bool dropped;
  };
  const Case cases[] = {{"onto the dump", "RockDump", true}, {"onto the road", "Untagged", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CraneYard yard;
    engine::GameObject& hook = yard.HangHook({0, 8, 0}, 2.0f);
    game::CranePickable& rock = yard.Rock("Rock", {0, 40, 0});
    yard.crane->Start();
    yard.crane->Inititate();
    yard.RunFor(1.0);
    // Hung by hand, since the rock waits far above at y 40. It then hangs 3 m under the hook,
    // which is at about y 6, so its centre is near y 3 and its underside near 2.5, just clear of
    // the box top at 2.
    rock.Touched(*hook.GetComponent<engine::BoxCollider>());
    ASSERT_TRUE(rock.oneTimePickup);
    engine::BoxCollider& below = Ground(yard, "Below", c.tag, {1, 1, 0}, {6, 2, 6});
    int drops = 0;
    yard.crane->onDropObject.AddListener([&] { ++drops; });
    hook.SetTag("Untagged");        // the scene takes the claw's tag away while a rock hangs on it
    yard.crane->startOperating(9);  // the hanging rock is lowered into the box
    yard.RunFor(1.5);
    yard.crane->stopOperating();
    yard.RunFor(0.5);
    EXPECT_EQ(drops, c.dropped ? 1 : 0);
    EXPECT_EQ(rock.transform().parent() == &below.transform(), c.dropped);
    // Rocks start as triggers, so a solid collider can only come from the drop. The body expected
    // on the box below is likewise added by the drop, as Ground gives it none.
    EXPECT_EQ(rock.gameObject().GetComponent<engine::BoxCollider>()->isTrigger, !c.dropped);
    EXPECT_EQ(below.gameObject().GetComponent<engine::Rigidbody>() != nullptr, c.dropped);
    yard.RunFor(1.0);
    EXPECT_EQ(hook.tag(), c.dropped ? "craneHook" : "Untagged") << "the claw is armed again a second after a drop";
  }
}

TEST(RoadClearing, TheRoadIsClearOnceEveryRockStillOnItLiesOnTheDump) {
  CraneYard yard;
  engine::GameObject& traffic = yard.world().CreateObject("TrafficHolder");
  traffic.SetActive(false);
  engine::GameObject& hook = yard.HangHook({0, 30, 0}, 2.0f);
  engine::BoxCollider& dump = Ground(yard, "Dump", "RockDump", {50, 0, 0}, {4, 1, 4});
  auto& clearing = yard.craneObject->AddComponent<game::RoadClearing>();
  clearing.crane = yard.crane;
  std::vector<game::CranePickable*> rocks{&yard.Rock("Rock0", {10, 0.5f, 0}), &yard.Rock("Rock1", {12, 0.5f, 0}),
                                          &yard.Rock("Rock2", {14, 0.5f, 0})};
  for (auto* rock : rocks) clearing.rocks.emplace_back(rock);
  rocks[1]->gameObject().SetActive(false);  // the rock the fall leaves off the road
  auto& claw = *hook.GetComponent<engine::BoxCollider>();
  // The claw must touch each rock before the dump does, since only a carried rock can be dropped.
  // AllDropped is still false on the second pass because Rock2 remains; the inactive Rock1 is not
  // waited for.
  for (auto* rock : {rocks[0], rocks[2]}) {
    EXPECT_FALSE(clearing.AllDropped());
    rock->Touched(claw);
    rock->Touched(dump);
    clearing.RockDropped();
    yard.te.Frames(1);
  }
  EXPECT_TRUE(clearing.cleared);
  // A repeated report after the road is clear must not upset the ending, which is given 2.5 s to
  // play out.
  clearing.RockDropped();
  yard.RunFor(2.5);
  EXPECT_FALSE(yard.craneObject->activeSelf());
  EXPECT_TRUE(traffic.activeSelf());
  EXPECT_EQ(yard.level->objective, "ROUTE HAS BEEN CLEARED YOU CAN MOVE AHEAD");
}
