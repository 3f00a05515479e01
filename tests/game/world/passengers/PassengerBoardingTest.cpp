// Walkers boarding through the level controller's own boarding routine: sent one by one along
// the bus's front-door route, each takes its seat, and the bus sees the whole list seated.

#include <vector>

#include "game/world/passengers/PassengerTestScene.h"

using game::PassengerAI;
using passenger_test::PassengerScene;

namespace {

class PassengerBoardingInLevel : public PassengerScene {
 protected:
  PassengerBoardingInLevel() : PassengerScene(false) {}
};

}  // namespace

TEST_F(PassengerBoardingInLevel, TheWaitingPassengersWalkInOneByOneAndTheBusSeesThemAllSeated) {
  bus->PassengerRoute = Route({{0, 0, 2}, {1, 0, 2}, {1, 1, 3}}, "Door");
  std::vector<PassengerAI*> waiting;
  for (int i = 0; i < 3; ++i) {
    PassengerAI& walker = Walker("Waiting" + std::to_string(i), {-2.0f - static_cast<float>(i), 0, 0});
    handler->passenger.emplace_back(&walker);
    waiting.push_back(&walker);
  }
  te.Frames(1);
  handler->StartMoving();
  te.Frames(1);
  EXPECT_TRUE(waiting[0]->active);
  EXPECT_FALSE(waiting[1]->active) << "the next one follows 1.5 s later";

  ASSERT_TRUE(RunUntil([&] { return ListShown(); }, 15.0));
  for (PassengerAI* walker : waiting) {
    EXPECT_FALSE(walker->gameObject().activeSelf()) << walker->gameObject().name();
    EXPECT_EQ(walker->transform().parent(), &bus->transform()) << walker->gameObject().name();
  }
  EXPECT_TRUE(SeatShown(*bus));
}
