// The unloading at a career arrival bay, with the level controller's own doors: the passengers who
// rode along leave the bus one by one once the doors open by themselves, walk from the seats to the
// station door, and the level passes 6 s after the last of them arrives. Whoever got off stays off,
// and the bus's seated figures go with them.

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/world/activities/ArrivalBayTestScene.h"

using activity_test::ArrivalBayScene;
using game::PassengerAI;

namespace {

// When each passenger was seen stepping out and arriving, and where.
struct WalkLog {
  double shownAt = -1.0;
  glm::vec3 shownPosition{0.0f};
  double arrivedAt = -1.0;
  glm::vec3 arrivedPosition{0.0f};
};

class ArrivalBayUnloading : public ArrivalBayScene {
 protected:
  ArrivalBayUnloading() : ArrivalBayScene(false) {}

  // Runs until the level passes (or `seconds` go by), noting each walker's steps.
  std::vector<WalkLog> RunToThePass(const std::vector<PassengerAI*>& walkers, double seconds) {
    std::vector<WalkLog> log(walkers.size());
    RunUntil(
        [&] {
          for (size_t i = 0; i < walkers.size(); ++i) Note(*walkers[i], log[i]);
          return handler->passed;
        },
        seconds);
    return log;
  }
  void Note(const PassengerAI& walker, WalkLog& log) {
    if (log.shownAt < 0.0 && walker.gameObject().activeSelf()) {
      log.shownAt = Now();
      log.shownPosition = walker.transform().position();
    }
    if (log.shownAt >= 0.0 && log.arrivedAt < 0.0 && !walker.activenew) {
      log.arrivedAt = Now();
      log.arrivedPosition = walker.transform().position();
    }
  }
  // Seconds of game time the passing frame came after `from`.
  double PassedAfter(double from) const { return passedAt - from; }
  void RecordPassTime() { passedAt = Now(); }

  double passedAt = -1.0;
};

double Latest(const std::vector<WalkLog>& log) {
  double latest = -1.0;
  for (const auto& entry : log) latest = entry.arrivedAt > latest ? entry.arrivedAt : latest;
  return latest;
}

}  // namespace

TEST_F(ArrivalBayUnloading, TheRidersStepOutASecondApartAndTheLevelPassesSixSecondsAfterTheLastArrives) {
  const std::vector<PassengerAI*> riders = WaitingPassengers(3);
  BoardAtDeparture(riders);
  DriveIntoBay();
  te.Frames(1);

  EXPECT_TRUE(handler->passenger.empty()) << "the doors' boarding routine must find nobody to send";
  EXPECT_TRUE(handler->midDoorPassenger.empty());
  ASSERT_EQ(unloading->unloading.size(), 3u);
  EXPECT_EQ(unloading->unloading[0].Get(), riders[0]);

  const double docked = Now();
  ASSERT_TRUE(RunUntil([&] { return Now() >= docked + 4.9; }, 6.0));
  ASSERT_FALSE(handler->doorOpen);
  for (PassengerAI* rider : riders) EXPECT_FALSE(rider->gameObject().activeSelf()) << "nobody leaves a closed bus";
  ASSERT_TRUE(RunUntil([&] { return handler->doorOpen; }, 1.0)) << "the doors open by themselves";
  EXPECT_NEAR(Now() - docked, 5.0, 0.05);
  const double doorsOpened = Now();

  const std::vector<WalkLog> log = RunToThePass(riders, 40.0);
  ASSERT_TRUE(handler->passed);
  RecordPassTime();

  const glm::vec3 seats(0.5f, 0, -2);
  for (size_t i = 0; i < riders.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_GE(log[i].shownAt, 0.0);
    ASSERT_GE(log[i].arrivedAt, 0.0);
    EXPECT_NEAR(log[i].shownAt - doorsOpened, static_cast<double>(i) * unloading->spacing, 0.05) << "one a second";
    EXPECT_LT(glm::distance(log[i].shownPosition, seats), 0.05f) << "they start at the seats, inside the bus";
    EXPECT_LT(glm::distance(log[i].arrivedPosition, exitPoint->transform().position()), 0.11f);
    EXPECT_FALSE(riders[i]->gameObject().activeSelf()) << "gone into the station";
    EXPECT_FALSE(riders[i]->active) << "never sent back into the bus";
  }
  // From the seats: 3 m down the aisle, 1 m to the door, 4.5 m to the station door, at 2 m/s.
  EXPECT_GT(log[0].arrivedAt - log[0].shownAt, 4.0);
  EXPECT_NEAR(PassedAfter(Latest(log)), 6.0, 0.05);
  EXPECT_GT(PassedAfter(docked), 15.0) << "not at the docking";

  const int coins = Record().UserCoins;
  RunUntil([] { return false; }, 10.0);
  EXPECT_EQ(Record().UserCoins, coins) << "the level passes once";
}

TEST_F(ArrivalBayUnloading, WithNobodyAboardTheLevelPassesSixSecondsAfterTheDoorsOpen) {
  // Someone who never boarded is in the list; they stay where they wait.
  PassengerAI& leftBehind = Walker("LeftBehind", {30, 0, 30});
  handler->passenger.emplace_back(&leftBehind);
  te.Frames(1);
  DriveIntoBay();
  te.Frames(1);
  EXPECT_TRUE(unloading->unloading.empty());
  EXPECT_TRUE(handler->passenger.empty());

  ASSERT_TRUE(RunUntil([&] { return handler->doorOpen; }, 6.0));
  const double doorsOpened = Now();
  ASSERT_TRUE(RunUntil([&] { return handler->passed; }, 8.0));
  EXPECT_NEAR(Now() - doorsOpened, 6.0, 0.05);
  EXPECT_EQ(leftBehind.transform().position(), glm::vec3(30, 0, 30));
  EXPECT_FALSE(leftBehind.active || leftBehind.activenew);
}

TEST_F(ArrivalBayUnloading, ARiderDestroyedOnTheWayCountsAsArrived) {
  const std::vector<PassengerAI*> riders = WaitingPassengers(3);
  BoardAtDeparture(riders);
  DriveIntoBay();
  ASSERT_TRUE(RunUntil([&] { return riders[0]->activenew; }, 7.0));
  world().Destroy(riders[0]->gameObject());
  te.Frames(1);

  const std::vector<PassengerAI*> others{riders[1], riders[2]};
  const std::vector<WalkLog> log = RunToThePass(others, 40.0);
  ASSERT_TRUE(handler->passed) << "the unloading does not wait for a passenger who is gone";
  RecordPassTime();
  ASSERT_GE(log[1].arrivedAt, 0.0);
  EXPECT_NEAR(PassedAfter(Latest(log)), 6.0, 0.05);
}

TEST_F(ArrivalBayUnloading, RidersWalkTheWholeLongerExitRouteAndLeaveAnEmptyBusBehind) {
  // In by two points; out by four of the bus's own and the station door, a longer way round.
  bus->PassengerRoute = Route({{4, 0, 1}, {1, 0, 1}}, "ShortIn");
  bus->PassengerRouteExit = Route({{2, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, -3}}, "LongOut");
  // One seated figure per rider, all shown from the first seat taken.
  for (int k = 1; k < 3; ++k) {
    engine::GameObject& figure = world().CreateObject("SeatedFigure" + std::to_string(k), &bus->transform());
    figure.SetActive(false);
    bus->SittingPassengers.emplace_back(&figure);
  }
  const std::vector<PassengerAI*> riders = WaitingPassengers(3);
  BoardAtDeparture(riders);
  for (const auto& figure : bus->SittingPassengers) ASSERT_TRUE(figure->activeSelf()) << "seated on the way";

  // The route as walked: from the bus's last exit point down to its first, then the station door.
  std::vector<glm::vec3> way;
  for (auto it = bus->PassengerRouteExit.rbegin(); it != bus->PassengerRouteExit.rend(); ++it)
    way.push_back((*it)->transform().position());
  way.push_back(exitPoint->transform().position());
  std::vector<std::vector<size_t>> passed(riders.size());
  std::vector<int> figuresWhenOff;  // seated figures shown as each rider got off
  DriveIntoBay();
  ASSERT_TRUE(RunUntil(
      [&] {
        for (size_t i = 0; i < riders.size(); ++i) {
          if (!riders[i]->activenew) continue;
          if (figuresWhenOff.size() == i) {
            int shown = 0;
            for (const auto& figure : bus->SittingPassengers) shown += figure->activeSelf() ? 1 : 0;
            figuresWhenOff.push_back(shown);
          }
          for (size_t k = 0; k < way.size(); ++k)
            if (glm::distance(riders[i]->transform().position(), way[k]) < 0.11f &&
                (passed[i].empty() || passed[i].back() != k))
              passed[i].push_back(k);
        }
        return handler->passed;
      },
      60.0));

  const std::vector<size_t> everyPoint{0, 1, 2, 3, 4};
  for (size_t i = 0; i < riders.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(passed[i], everyPoint) << "from inside the bus, every exit point in turn, to the station door";
    EXPECT_FALSE(riders[i]->gameObject().activeSelf()) << "gone into the station";
    EXPECT_EQ(riders[i]->transform().parent(), nullptr) << "not back inside the bus";
    EXPECT_LT(glm::distance(riders[i]->transform().position(), exitPoint->transform().position()), 0.11f);
  }
  EXPECT_EQ(figuresWhenOff, (std::vector<int>{2, 1, 0})) << "a seated figure goes with each rider";
  for (const auto& figure : bus->SittingPassengers) EXPECT_FALSE(figure->activeSelf()) << "nobody left inside";
}
