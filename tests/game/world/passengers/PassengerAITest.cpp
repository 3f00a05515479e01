// Walkers boarding the bus: the walk along the route, the end of the walk and the seat a quarter of
// a second later, the animator triggers, and routes that are short, empty or handed over mid-walk;
// and walkers leaving it, who walk their exit route from its start and stay out.

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/world/passengers/PassengerTestScene.h"

using game::AiState;
using game::PassengerAI;
using passenger_test::PassengerScene;

namespace {

class PassengerAIWalk : public PassengerScene {};

bool Seated(const PassengerAI& walker) { return !walker.gameObject().activeSelf(); }

}  // namespace

TEST_F(PassengerAIWalk, EveryRouteEndsInOneSeatTakenInsideTheBus) {
  struct Case {
    const char* name;
    glm::vec3 start;
    std::vector<glm::vec3> route;
    glm::vec3 end;  // where the walker stopped
  };
  const std::vector<Case> cases = {
      {"a single waypoint", {0, 0, 0}, {{1, 0, 0}}, {1, 0, 0}},
      {"three waypoints round a corner", {0, 0, 0}, {{1, 0, 0}, {1, 0, 1}, {2, 0, 1}}, {2, 0, 1}},
      {"standing on its only waypoint", {3, 0, 0}, {{3.05f, 0, 0}}, {3.05f, 0, 0}},
      {"no route at all", {4, 0, 0}, {}, {4, 0, 0}},
  };
  for (const Case& c : cases) {
    game::myController& onBus = NewBus(std::string("Bus for ") + c.name);
    handler->PassengerListPanel->SetActive(false);
    PassengerAI& walker = Walker(c.name, c.start);
    handler->passenger = {&walker, &Walker(std::string(c.name) + " still waiting")};
    Send(walker, Route(c.route, std::string(c.name) + "/P"));
    ASSERT_TRUE(RunUntil([&] { return Seated(walker); }, 10.0)) << c.name;
    te.Frames(60);  // a second more: nothing happens twice
    EXPECT_TRUE(SeatShown(onBus)) << c.name << ": the bus counted the seat";
    EXPECT_FALSE(ListShown()) << c.name << ": and counted it once";
    EXPECT_EQ(walker.transform().parent(), &onBus.transform()) << c.name;
    EXPECT_FALSE(walker.active) << c.name;
    EXPECT_FALSE(walker.seatPending()) << c.name;
    EXPECT_EQ(walker.currentState, AiState::Idle) << c.name;
    EXPECT_LT(glm::distance(walker.transform().position(), c.end), 0.1f) << c.name;
    if (!c.route.empty()) {
      EXPECT_EQ(walker.waypointIndex(), static_cast<int>(c.route.size()) - 1) << c.name;
    }
  }
}

TEST_F(PassengerAIWalk, TheSeatIsTakenOnceAQuarterSecondAfterTheWalkerStopped) {
  PassengerAI& walker = Walker("Walker");
  handler->passenger = {&walker, &Walker("Waiting")};
  Send(walker, Route({{0, 0, 1}, {1, 0, 1}}));
  ASSERT_TRUE(RunUntil([&] { return walker.seatPending(); }, 10.0));
  const double stopped = Now();
  const glm::vec3 standing = walker.transform().position();
  EXPECT_EQ(walker.currentState, AiState::Idle);
  ASSERT_TRUE(RunUntil([&] { return SeatShown(*bus); }, 1.0));
  EXPECT_NEAR(Now() - stopped, PassengerAI::kSeatDelay, kFrame + 1e-6);
  EXPECT_EQ(walker.transform().position(), standing) << "the walker waits where it stopped";
  te.Frames(120);
  EXPECT_FALSE(ListShown()) << "one seat of the two in the list";

  // The second walker of the list seats and completes the count.
  Send(*handler->passenger[1], Route({{0, 0, -0.5f}}, "Q"));
  ASSERT_TRUE(RunUntil([&] { return ListShown(); }, 2.0));
}

TEST_F(PassengerAIWalk, AWalkerWithin0Point1OfItsFirstPointSkipsItOnTheFirstFrame) {
  struct Case {
    const char* name;
    float offset;  // metres from the first point
    int index;     // waypoint approached after the first frame
  };
  const std::vector<Case> cases = {{"0.09 away", 0.09f, 1}, {"right on it", 0.0f, 1}, {"0.2 away", 0.2f, 0}};
  for (const Case& c : cases) {
    PassengerAI& walker = Walker(c.name, {5.0f - c.offset, 0, 0});
    Send(walker, Route({{5, 0, 0}, {5, 0, 5}}, std::string(c.name) + "/P"));
    te.Frames(1);
    EXPECT_EQ(walker.waypointIndex(), c.index) << c.name;
    if (c.index == 1) {
      EXPECT_GT(walker.transform().position().z, 0.0f) << c.name << ": heads for the second point";
    }
  }
}

TEST_F(PassengerAIWalk, MoveStartsOnlyAnIdleWalker) {
  PassengerAI& walker = Walker("Walker");
  engine::Animator& anim = *walker.anim;
  walker.Move();
  EXPECT_EQ(walker.currentState, AiState::Walking);
  EXPECT_TRUE(anim.GetBool("Walk")) << "the first Move fires Walk";
  te.Frames(1);
  ASSERT_TRUE(anim.IsInState("Walk"));
  ASSERT_FALSE(anim.GetBool("Walk")) << "the transition took the trigger";
  walker.Move();
  EXPECT_FALSE(anim.GetBool("Walk")) << "a walking walker is not sent again";
  EXPECT_EQ(walker.currentState, AiState::Walking);
}

TEST_F(PassengerAIWalk, TheAnimatorShowsWalkingThenIdleAtTheEndOfTheRoute) {
  PassengerAI& walker = Walker("Walker");
  Send(walker, Route({{0, 0, 2}}));
  te.Frames(2);
  EXPECT_TRUE(walker.anim->IsInState("Walk"));
  ASSERT_TRUE(RunUntil([&] { return walker.seatPending(); }, 5.0));
  te.Frames(1);
  EXPECT_TRUE(walker.anim->IsInState("Idle"));
}

TEST_F(PassengerAIWalk, TheWalkerFacesWhereItWalksAndStaysUpright) {
  PassengerAI& walker = Walker("Walker");
  walker.speed = 1.0f;
  // The point lies along +x and above the walker's head: the figure turns, but never tips over.
  Send(walker, Route({{20, 3, 0}}));
  te.Frames(120);
  const glm::vec3 euler = engine::math::EulerAngles(walker.transform().rotation());
  EXPECT_NEAR(euler.y, 90.0f, 2.0f);
  EXPECT_NEAR(std::fmod(euler.x + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f);
  EXPECT_NEAR(std::fmod(euler.z + 180.0f, 360.0f) - 180.0f, 0.0f, 1e-3f);
  // Two seconds at 1 m/s along the straight line to the point.
  EXPECT_NEAR(glm::length(walker.transform().position()), 2.0f, 0.05f);
}

TEST_F(PassengerAIWalk, AWalkOutGoesFromTheExitRoutesLastPointToItsFirstAndStaysOutOfTheBus) {
  struct Case {
    const char* name;
    std::vector<glm::vec3> in;
    std::vector<glm::vec3> exit;  // walked from the last point to the first
  };
  const std::vector<Case> cases = {
      {"an exit shorter than the walk in", {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}}, {{1, 0, 3}, {3, 0, 3}}},
      {"an exit longer than the walk in", {{0, 0, 1}}, {{4, 0, 4}, {3, 0, 4}, {2, 0, 3}, {1, 0, 2}, {0, 0, 1.5f}}},
  };
  for (const Case& c : cases) {
    game::myController& onBus = NewBus(std::string("Bus for ") + c.name);
    handler->PassengerListPanel->SetActive(false);
    PassengerAI& walker = Walker(c.name);
    // A list of two: a second seat counted (the walk out taken for a walk in) would show the list.
    handler->passenger = {&walker, &Walker(std::string(c.name) + " waiting")};
    Send(walker, Route(c.in, std::string(c.name) + "/In"));
    ASSERT_TRUE(RunUntil([&] { return Seated(walker); }, 10.0)) << c.name;
    ASSERT_EQ(walker.waypointIndex(), static_cast<int>(c.in.size()) - 1) << c.name;
    onBus.SittingPassengers[0]->SetActive(false);

    // Off the bus the way the arrival bay sends a rider: at the exit route's last point, inside.
    const auto exit = Route(c.exit, std::string(c.name) + "/Out");
    walker.transform().SetParent(nullptr, true);
    walker.transform().SetPosition(c.exit.back());
    walker.gameObject().SetActive(true);
    walker.WaypointsExit = exit;
    walker.currentTarget = exit.front();
    walker.activenew = true;
    walker.Move();
    // The exit points in the order the walker came within reach of them.
    std::vector<int> passed;
    const auto note = [&] {
      for (int k = 0; k < static_cast<int>(c.exit.size()); ++k)
        if (glm::distance(walker.transform().position(), c.exit[static_cast<size_t>(k)]) < 0.11f &&
            (passed.empty() || passed.back() != k))
          passed.push_back(k);
      return !walker.gameObject().activeSelf();
    };
    ASSERT_TRUE(RunUntil(note, 20.0)) << c.name << ": gone at the end of the walk out";
    std::vector<int> expected;
    for (int k = static_cast<int>(c.exit.size()) - 1; k >= 0; --k) expected.push_back(k);
    EXPECT_EQ(passed, expected) << c.name << ": every exit point, from the last to the first";

    te.Frames(60);
    EXPECT_FALSE(walker.gameObject().activeSelf()) << c.name;
    EXPECT_FALSE(walker.activenew || walker.active) << c.name;
    EXPECT_EQ(walker.transform().parent(), nullptr) << c.name << ": not carried off by the bus";
    EXPECT_LT(glm::distance(walker.transform().position(), c.exit.front()), 0.11f) << c.name << ": where it got off";
    EXPECT_FALSE(SeatShown(onBus)) << c.name << ": leaving the bus shows no seated figure";
    EXPECT_FALSE(ListShown()) << c.name << ": and takes no seat";
  }
}

TEST_F(PassengerAIWalk, AWalkInAfterAWalkOutStartsAtTheFirstPointAgain) {
  PassengerAI& walker = Walker("Walker");
  handler->passenger = {&walker, &Walker("Waiting")};
  walker.transform().SetPosition({0, 0, 6});
  walker.WaypointsExit = Route({{0, 0, 4}, {0, 0, 5}, {0, 0, 6}}, "Out");
  walker.activenew = true;
  walker.Move();
  ASSERT_TRUE(RunUntil([&] { return !walker.gameObject().activeSelf(); }, 10.0));

  // Sent in again from where it got off, along three points: it heads for the first of them.
  walker.gameObject().SetActive(true);
  Send(walker, Route({{0, 0, 3}, {1, 0, 3}, {2, 0, 3}}, "In"));
  te.Frames(1);
  EXPECT_EQ(walker.waypointIndex(), 0);
  ASSERT_TRUE(RunUntil([&] { return walker.waypointIndex() == 1; }, 2.0));
  EXPECT_LT(glm::distance(walker.transform().position(), glm::vec3(0, 0, 3)), 0.15f) << "by way of the first point";
  ASSERT_TRUE(RunUntil([&] { return Seated(walker); }, 10.0));
  EXPECT_EQ(walker.transform().parent(), &bus->transform());
}

TEST_F(PassengerAIWalk, AWalkerWithoutABusStillVanishesAtTheEndOfItsRoute) {
  handler->currentBus = nullptr;
  handler->currentBusController = nullptr;
  PassengerAI& walker = Walker("Walker");
  Send(walker, Route({{0, 0, 0.5f}}));
  ASSERT_TRUE(RunUntil([&] { return Seated(walker); }, 5.0));
  EXPECT_EQ(walker.transform().parent(), nullptr);
  EXPECT_FALSE(SeatShown(*bus));
}
