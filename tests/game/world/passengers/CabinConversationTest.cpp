// When passengers speak up: only with passengers riding in a bus on its way, after the first
// delay and then every so many seconds of such driving, requests and comments by turns, nobody
// while a request waits for its answer.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/bus/BusTestScene.h"
#include "game/world/passengers/CabinConversation.h"
#include "game/world/passengers/PassengerOptions.h"
#include "game/world/passengers/PassengerRandom.h"

using bus_test::BusWorld;

namespace {

// A bus with a vehicle that keeps the speed it is given, one seated figure, and on the level's
// object the speech panel (two requests, no comments of its own) and the conversation: first line
// after 10 s of driving, then every 20 s, two comments.
struct RideWorld : BusWorld {
  RideWorld() {
    engine::World& world = te->world();
    GiveVehicle(false);
    figure = Hidden("Seated");
    controller->SittingPassengers.push_back(figure);
    engine::GameObject& level = handler->gameObject();
    talk = &level.AddComponent<game::PassengerRandom>();
    talk->PassengerDemand = &Hidden("Demand")->AddComponent<engine::Text>();
    engine::GameObject* button = Hidden("PositiveBtn");
    talk->PositiveResponse = &world.CreateObject("Label", &button->transform()).AddComponent<engine::Text>();
    talk->NegativeResponse =
        &world.CreateObject("Label", &Hidden("NegativeBtn")->transform()).AddComponent<engine::Text>();
    talk->bg = Hidden("Background");
    for (const char* line : {"first request", "second request"}) {
      auto& request = world.CreateObject(line).AddComponent<game::PassengerOptions>();
      request.Conversation = line;
      talk->op.push_back(&request);
    }
    ride = &level.AddComponent<game::CabinConversation>();
    ride->firstAfter = 10.0f;
    ride->every = 20.0f;
    ride->comments = {"first comment", "second comment"};
    Frames(1);
  }
  std::string Line() const { return talk->PassengerDemand->text; }
  bool LineShown() const { return talk->PassengerDemand->gameObject().activeSelf(); }

  engine::GameObject* figure = nullptr;
  game::PassengerRandom* talk = nullptr;
  game::CabinConversation* ride = nullptr;
};

}  // namespace

TEST(CabinConversation, NobodySpeaksUpWithoutRidersOrWhileTheBusStands) {
  struct Case {
    const char* name;
    bool riders;
    float speed;
  };
  const Case cases[] = {{"empty bus on its way", false, 50.0f},
                        {"riders in a standing bus", true, 0.0f},
                        {"riders in a crawling bus", true, 10.0f}};
  for (const Case& c : cases) {
    RideWorld s;
    s.figure->SetActive(c.riders);
    s.vehicle->speed = c.speed;
    s.RunFor(40.0);
    EXPECT_FALSE(s.LineShown()) << c.name;
    EXPECT_EQ(s.ride->spoken, 0) << c.name;
  }
}

TEST(CabinConversation, RequestsAndCommentsComeByTurnsAndNobodySpeaksWhileARequestWaits) {
  RideWorld s;
  s.figure->SetActive(true);
  s.vehicle->speed = 50.0f;
  s.RunFor(9.8);
  EXPECT_FALSE(s.LineShown()) << "not before 10 s of driving";
  s.RunFor(0.4);
  ASSERT_TRUE(s.talk->asking());
  EXPECT_EQ(s.Line(), "first request") << "the panel shows the request's own line";
  s.RunFor(60.0);
  EXPECT_EQ(s.ride->spoken, 1) << "an unanswered request holds the talk";
  s.talk->PosResponse();
  s.RunFor(19.8);
  EXPECT_EQ(s.ride->spoken, 1);
  s.RunFor(0.4);
  EXPECT_EQ(s.ride->spoken, 2);
  EXPECT_EQ(s.Line(), "first comment");
  EXPECT_FALSE(s.talk->asking());
  s.RunFor(20.0);
  EXPECT_EQ(s.Line(), "second request");
  s.talk->NegResponse();
  s.ride->SpeakUp();
  EXPECT_EQ(s.Line(), "second comment");
  s.ride->SpeakUp();
  EXPECT_EQ(s.Line(), "first request") << "the requests start over";
}
