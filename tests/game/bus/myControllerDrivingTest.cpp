// The bus on the road: the brake assist of the on-screen brake, the passengers' complaint after a
// hard collision, and the player's race finish.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bus/BusTestDoubles.h"
#include "game/bus/BusTestScene.h"
#include "game/core/SaveData.h"
#include "game/frontend/ProfileManager.h"

using bus_test::BusWorld;

namespace {

// A bus floating at 10 m/s along +X with a brake assist of 6 per second (0.1 of the speed per
// 1/60 s frame).
struct RollingBus : BusWorld {
  explicit RollingBus(float kmh) {
    GiveVehicle().speed = kmh;
    controller->BreakForce = 6.0f;
    body->SetVelocity({10.0f, 0.0f, 0.0f});
  }
};

// A bus that drives into a wall at `kmh` (its vehicle reports that speed; the body moves at it).
struct CrashingBus : BusWorld {
  explicit CrashingBus(float kmh) {
    complaints = &handler->gameObject().AddComponent<bus_test::RecordingComplaints>();
    auto& box = bus->AddComponent<engine::BoxCollider>();
    box.size = {2.5f, 3.0f, 12.0f};
    GiveVehicle().speed = kmh;
    body->mass = 12000.0f;
    engine::GameObject& wall = te->world().CreateObject("Wall");
    wall.transform().SetPosition({0.0f, 0.0f, 10.0f});
    wall.AddComponent<engine::BoxCollider>().size = {10.0f, 10.0f, 1.0f};
    body->SetVelocity({0.0f, 0.0f, kmh / 3.6f});
  }
  bus_test::RecordingComplaints* complaints = nullptr;
};

// A race with a finish table of `rows` rows and two avatar pictures; the player is avatar 1.
struct RaceBus : BusWorld {
  explicit RaceBus(int rows) {
    for (int i = 0; i < rows; ++i) {
      engine::World& world = te->world();
      handler->RaceerNames.push_back(&world.CreateObject("Name" + std::to_string(i)).AddComponent<engine::Text>());
      handler->RacersAvatar.push_back(&world.CreateObject("Avatar" + std::to_string(i)).AddComponent<engine::Image>());
    }
    handler->avatars = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
    game::SaveData::Instance->profileName = "ASHA";
    game::SaveData::Instance->avatarId = 1;
    bus->AddComponent<engine::BoxCollider>().size = {2.5f, 3.0f, 12.0f};
    GiveVehicle();
    engine::GameObject& line = te->world().CreateObject("FinishLine");
    line.SetTag("RaceFinish");
    line.transform().SetPosition({0.0f, 0.0f, 20.0f});
    auto& trigger = line.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {20.0f, 10.0f, 1.0f};
  }
  // Drives through the line and out beyond it, forward from the start (or back to it).
  void CrossTheLine(bool forward = true) {
    body->SetVelocity({0.0f, 0.0f, forward ? 20.0f : -20.0f});
    RunFor(2.5);
  }
};

}  // namespace

TEST(myControllerBrakeAssist, SlowsTheBodyOnlyWhileTheBrakeIsHeldInDriveOrReverseAboveOneKmh) {
  struct Case {
    const char* name;
    bool pressed;
    float kmh;
    int direction;  // of the gear button; -1: the level has no gear button
    float after;    // m/s after one frame
  };
  const std::vector<Case> cases = {
      {"forward", true, 36.0f, 0, 9.0f},           {"reverse", true, 36.0f, 2, 9.0f},
      {"just above 1 km/h", true, 1.01f, 0, 9.0f}, {"at 1 km/h", true, 1.0f, 0, 10.0f},
      {"below 1 km/h", true, 0.5f, 2, 10.0f},      {"another gear direction", true, 36.0f, 1, 10.0f},
      {"no gear button", true, 36.0f, -1, 10.0f},  {"brake released", false, 36.0f, 0, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RollingBus s(c.kmh);
    s.handler->BreakBtn->pressing = c.pressed;
    if (c.direction < 0)
      s.handler->Gear = nullptr;
    else
      s.gearButton->gearDirection = c.direction;
    s.Frames(1);
    EXPECT_NEAR(s.body->velocity().x, c.after, 1e-3f);
  }
}

TEST(myControllerBrakeAssist, OneFrameStopsTheBodyWhenTheForceTimesTheFrameIsOneOrMore) {
  for (float force : {60.0f, 500.0f}) {
    SCOPED_TRACE(force);
    RollingBus s(36.0f);
    s.controller->BreakForce = force;
    s.handler->BreakBtn->pressing = true;
    s.Frames(1);
    EXPECT_EQ(s.body->velocity(), glm::vec3(0.0f));
  }
}

TEST(myControllerBrakeAssist, AComputerBusCarryingTheComponentLeavesThePlayersBusAlone) {
  RollingBus s(36.0f);
  s.handler->BreakBtn->pressing = true;
  // A second bus, made the player's: the first one is now a computer-driven bus.
  engine::GameObject& player = s.te->world().CreateObject("PlayerBus");
  auto& playerBody = player.AddComponent<engine::Rigidbody>();
  playerBody.useGravity = false;
  player.AddComponent<vehicle::VehicleController>().speed = 36.0f;
  player.GetComponent<vehicle::VehicleController>()->MakeActivePlayer();
  playerBody.SetVelocity({10.0f, 0.0f, 0.0f});
  s.Frames(1);
  EXPECT_NEAR(playerBody.velocity().x, 10.0f, 1e-3f);
}

TEST(myControllerCollision, APassengerComplainsOnlyAfterAHitAbove35Kmh) {
  struct Case {
    float kmh;
    int complaints;
  };
  for (const Case& c : std::vector<Case>{{20.0f, 0}, {35.0f, 0}, {35.1f, 1}, {60.0f, 1}}) {
    SCOPED_TRACE(std::to_string(c.kmh) + " km/h");
    CrashingBus s(c.kmh);
    s.RunFor(2.0);
    EXPECT_EQ(s.complaints->accidents, c.complaints);
  }
}

TEST(myControllerRaceFinish, CrossingTheLineTwiceRecordsThePlayerOnceInTheNextPlace) {
  RaceBus s(3);
  s.handler->racerReached = 1;  // a computer bus finished first
  s.CrossTheLine();
  s.CrossTheLine(false);
  EXPECT_EQ(s.handler->racerReached, 2);
  EXPECT_EQ(s.handler->RaceerNames[1]->text, "ASHA");
  EXPECT_EQ(s.handler->RacersAvatar[1]->sprite, s.handler->avatars[1]);
  EXPECT_EQ(s.handler->RaceerNames[0]->text, "");
  EXPECT_EQ(s.handler->RaceerNames[2]->text, "");
}

TEST(myControllerRaceFinish, ADriverWithoutAProfileNameFinishesUnderTheDefaultName) {
  RaceBus s(1);
  game::SaveData::Instance->profileName = "";
  s.CrossTheLine();
  EXPECT_EQ(s.handler->RaceerNames[0]->text, game::ProfileManager::kDefaultName);
}

TEST(myControllerRaceFinish, AFinishPastTheTablesRowsStillCountsWithoutARow) {
  RaceBus s(2);
  s.handler->racerReached = 2;
  game::SaveData::Instance->avatarId = 7;  // no such picture either
  s.CrossTheLine();
  EXPECT_EQ(s.handler->racerReached, 3);
}

TEST(myControllerRaceFinish, OtherTriggersAndComputerBusesRecordNothing) {
  RaceBus s(3);
  engine::GameObject* line = s.te->world().Find("FinishLine");
  line->SetTag("Untagged");
  s.CrossTheLine();
  EXPECT_EQ(s.handler->racerReached, 0);
  line->SetTag("RaceFinish");
  // Another bus becomes the player's: this one now drives for the computer.
  engine::GameObject& player = s.te->world().CreateObject("PlayerBus");
  player.AddComponent<vehicle::VehicleController>().MakeActivePlayer();
  s.CrossTheLine(false);
  EXPECT_EQ(s.handler->racerReached, 0);
  EXPECT_EQ(s.handler->RaceerNames[0]->text, "");
}
