// The walkers' animator controller.

#include <vector>

#include "game/world/passengers/PassengerAnimations.h"
#include "game/world/passengers/PassengerTestScene.h"

using game::AiState;
using passenger_test::PassengerScene;

namespace {

// Checks the controller shared by the walkers: that it reports no problems, that ChangeAnimation
// reaches the matching state within a frame, and that a walker whose animator has no controller is
// given this one.
class PassengerAnimationStates : public PassengerScene {};

}  // namespace

TEST_F(PassengerAnimationStates, EachStateTriggerLeadsToItsStateFromAnyOther) {
  EXPECT_TRUE(game::PassengerAnimations::Controller(*te)->Problems().empty());
  game::PassengerAI& walker = Walker("Walker");
  te.Frames(1);
  EXPECT_TRUE(walker.anim->IsInState("Idle")) << "a waiting walker stands";
  struct Case {
    AiState state;
    const char* shown;
  };
  // From the initial Idle, this order takes each of the six changes between two different states
  // once: Idle to Walk, Walk to Sit, Sit to Walk, Walk to Idle, Idle to Sit, Sit to Idle.
  const std::vector<Case> cases = {{AiState::Walking, "Walk"}, {AiState::Sitting, "Sit"}, {AiState::Walking, "Walk"},
                                   {AiState::Idle, "Idle"},    {AiState::Sitting, "Sit"}, {AiState::Idle, "Idle"}};
  for (const Case& c : cases) {
    walker.ChangeAnimation(c.state);
    te.Frames(1);
    EXPECT_TRUE(walker.anim->IsInState(c.shown)) << c.shown;
  }
}

TEST_F(PassengerAnimationStates, AWalkersAnimatorWithoutAControllerGetsTheWalkersOne) {
  engine::GameObject& object = world().CreateObject("Walker");
  // The object stays inactive until anim is wired. The controller is then checked before a frame
  // runs, so activation itself must supply it.
  object.SetActive(false);
  auto& animator = object.AddComponent<engine::Animator>();
  auto& walker = object.AddComponent<game::PassengerAI>();
  walker.anim = &animator;
  object.SetActive(true);
  ASSERT_TRUE(animator.controller);
  EXPECT_EQ(animator.controller->name, game::PassengerAnimations::kControllerName);
  walker.Move();
  te.Frames(1);
  EXPECT_TRUE(animator.IsInState("Walk"));
}
