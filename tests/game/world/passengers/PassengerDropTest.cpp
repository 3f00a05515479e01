// The drop-off group: every listed walker sets off in the frame the group is activated.

#include <vector>

#include "game/world/passengers/PassengerDrop.h"
#include "game/world/passengers/PassengerTestScene.h"

using game::AiState;
using game::PassengerAI;
using passenger_test::PassengerScene;

namespace {

// Fills a hidden drop-off group with three walkers that already have routes, shows the group, and
// checks that all of them move within one frame and later take their seats. A fourth walker with a
// route of its own is left out of the group, to show that being listed is what starts a walker.
class PassengerDropStart : public PassengerScene {};

}  // namespace

TEST_F(PassengerDropStart, EveryListedWalkerStartsInTheSameFrame) {
  std::vector<PassengerAI*> walkers;
  for (int i = 0; i < 3; ++i) {
    const float x = static_cast<float>(i) * 2.0f;
    PassengerAI& walker = Walker("Walker" + std::to_string(i), {x, 0, 0});
    walker.Waypoints = Route({{x, 0, 4}}, "Route" + std::to_string(i) + "/P");
    walkers.push_back(&walker);
  }
  PassengerAI& unlisted = Walker("Unlisted", {10, 0, 0});
  unlisted.Waypoints = Route({{10, 0, 4}}, "Unlisted/P");

  engine::GameObject& group = world().CreateObject("Drop");
  group.SetActive(false);
  auto& drop = group.AddComponent<game::PassengerDrop>();
  for (PassengerAI* walker : walkers) drop.passengers.emplace_back(walker);
  // The bus counts seats against the handler's list, so ListShown turns true only when these three
  // have all sat down.
  for (PassengerAI* walker : walkers) handler->passenger.emplace_back(walker);
  te.Frames(2);
  for (PassengerAI* walker : walkers) EXPECT_FALSE(walker->active) << "nothing moves before the group is shown";

  group.SetActive(true);
  te.Frames(1);
  for (PassengerAI* walker : walkers) {
    const std::string& name = walker->gameObject().name();
    EXPECT_TRUE(walker->active) << name;
    // One frame at the walker's speed covers speed / 60 metres, so a walker that set off a frame
    // late would still be at zero.
    EXPECT_NEAR(walker->transform().position().z, walker->speed * kFrame, 1e-4)
        << name << ": one stride in the first frame";
    EXPECT_EQ(walker->currentState, AiState::Idle) << name << ": the state is left as it was";
    EXPECT_TRUE(walker->anim->IsInState("Walk")) << name;
  }
  EXPECT_FALSE(unlisted.active);

  ASSERT_TRUE(RunUntil([&] { return ListShown(); }, 5.0)) << "all three seated";
  for (PassengerAI* walker : walkers) EXPECT_FALSE(walker->gameObject().activeSelf()) << walker->gameObject().name();
}
