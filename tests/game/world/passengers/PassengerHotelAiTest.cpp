// The hotel cutscene's walker: it walks its route and then stands, visible and idle.

#include "game/world/passengers/PassengerHotelAi.h"
#include "game/world/passengers/PassengerTestScene.h"

using game::AiState;
using game::PassengerHotelAi;
using passenger_test::PassengerScene;

namespace {

// Walks a hotel guest along its route and checks that it ends standing in view instead of
// boarding, although the scene has a bus it could be seated in. The fixture wires the guest by
// hand with the walkers' shared controller, and each test then sets active to start it.
class PassengerHotelAiWalk : public PassengerScene {
 protected:
  PassengerHotelAi& HotelWalker(glm::vec3 at) {
    engine::GameObject& object = world().CreateObject("Guest");
    object.transform().SetPosition(at);
    auto& animator = object.AddComponent<engine::Animator>();
    animator.controller = game::PassengerAnimations::Controller(*te);
    auto& walker = object.AddComponent<PassengerHotelAi>();
    walker.anim = &animator;
    return walker;
  }
};

}  // namespace

TEST_F(PassengerHotelAiWalk, AtItsLastPointTheWalkerStaysVisibleInTheIdleAnimation) {
  PassengerHotelAi& walker = HotelWalker({0, 0, 0});
  walker.Waypoints = Route({{0, 0, 1}, {1, 0, 1}});
  walker.active = true;
  // Setting active makes the guest move; the walking animation is asked for separately here.
  walker.ChangeAnimation(AiState::Walking);
  te.Frames(1);
  EXPECT_EQ(walker.currentTarget, walker.Waypoints[0]) << "the target is the first point from the start";
  EXPECT_TRUE(walker.anim->IsInState("Walk"));

  ASSERT_TRUE(RunUntil([&] { return !walker.active; }, 5.0));
  // A boarding walker is hidden a quarter of a second after it stops, so a full second is long
  // enough to show that this one is not.
  te.Frames(60);
  EXPECT_TRUE(walker.gameObject().activeInHierarchy());
  EXPECT_EQ(walker.transform().parent(), nullptr);
  EXPECT_FALSE(SeatShown(*bus));
  EXPECT_EQ(walker.currentState, AiState::Idle);
  EXPECT_TRUE(walker.anim->IsInState("Idle"));
  EXPECT_LT(glm::distance(walker.transform().position(), glm::vec3(1, 0, 1)), 0.1f);
  // The index stays on the last of the two points and does not return to 0.
  EXPECT_EQ(walker.waypointIndex(), 1);
  // It walked its last leg along +x and still faces that way.
  EXPECT_GT(walker.transform().forward().x, 0.9f);
}

TEST_F(PassengerHotelAiWalk, AWalkerWithoutARouteStandsIdleWhereItIs) {
  PassengerHotelAi& walker = HotelWalker({2, 0, 2});
  walker.active = true;
  // With no point to reach, the guest has to clear active by itself within these frames.
  te.Frames(3);
  EXPECT_FALSE(walker.active);
  EXPECT_EQ(walker.transform().position(), glm::vec3(2, 0, 2));
  EXPECT_TRUE(walker.gameObject().activeInHierarchy());
}
