// The career arrival bay: only the player's bus docks it, once; docking parks and freezes the
// bus, asks for the door and opens it by itself; the level passes 6 s after the unloading ends.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "game/world/activities/ArrivalBayTestScene.h"

using activity_test::ArrivalBayScene;

namespace {

// The bay answered through probes: the cabin actions it asks for are recorded, not carried out.
class ArrivalBayDocking : public ArrivalBayScene {
 protected:
  ArrivalBayDocking() : ArrivalBayScene(true) {
    dockPose->transform().SetPosition({120, 0.3f, -40});
    dockPose->transform().SetEulerAngles({0, 90, 0});
    bus->transform().SetPosition({110, 0.5f, -38});
    body->SetVelocity({0, 0, 6});
    body->SetAngularVelocity({0, 0.4f, 0});
    handler->GameplayPanel->SetActive(true);
    handler->InstructionPanel->SetActive(false);
  }
};

// The level controller's own doors: the pass at the end of the unloading closes them.
class ArrivalBayPass : public ArrivalBayScene {
 protected:
  ArrivalBayPass() : ArrivalBayScene(false) {
    engine::GameObject& passengerCam = Panel("PassengerCam");
    bus->PassengerCam = &passengerCam;
  }
};

}  // namespace

TEST_F(ArrivalBayDocking, ObjectsNotTaggedPlayerLeaveTheBayArmed) {
  for (const std::string tag : {"Untagged", "Traffic", "Passenger", "player", "PlayerBus"}) {
    SCOPED_TRACE(tag);
    engine::Collider& other = ColliderTagged(tag, "Car" + tag);
    bay->OnTriggerEnter(other);

    EXPECT_FALSE(bay->oneTime);
    EXPECT_TRUE(cabin->calls.empty());
    EXPECT_TRUE(menu->options.empty());
    EXPECT_FALSE(handler->activityArea);
    EXPECT_FALSE(handler->currentBusStop);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_TRUE(handler->GameplayPanel->activeSelf());
    EXPECT_FALSE(handler->InstructionPanel->activeSelf());
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(bus->transform().position(), glm::vec3(110, 0.5f, -38));
  }
}

TEST_F(ArrivalBayDocking, ThePlayersBusIsParkedFrozenAndAskedToOpenTheDoor) {
  DriveIntoBay();

  EXPECT_EQ(bus->transform().position(), glm::vec3(120, 0.3f, -40)) << "on the pose itself, not above it";
  EXPECT_NEAR(engine::math::Angle(bus->transform().rotation(), engine::math::Euler({0, 90, 0})), 0.0f, 1e-3f);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
  EXPECT_EQ(body->angularVelocity(), glm::vec3(0.0f));
  EXPECT_FALSE(handler->GameplayPanel->activeSelf());
  EXPECT_TRUE(handler->InstructionPanel->activeSelf());
  EXPECT_EQ(handler->InstructionText->text, "PLEASE OPEN THE DOOR FOR PASSENGERS");
  EXPECT_EQ(menu->options, std::vector<game::wheeloption>{game::wheeloption::Door});
  EXPECT_EQ(handler->currentBusStop.Get(), &bay->gameObject());
  EXPECT_TRUE(handler->activityArea);
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_EQ(cabin->calls, (std::vector<std::string>{"SwitchCam", "AutomaticDoor"}));
  EXPECT_TRUE(bay->oneTime);

  RunUntil([] { return false; }, 4.0);
  EXPECT_TRUE(handler->InstructionPanel->activeSelf()) << "the door prompt stays until the doors open";
}

TEST_F(ArrivalBayDocking, ASecondEntryDocksNothingMore) {
  DriveIntoBay();
  // The driver gets the bus moving again (the doors opened and it stands on its wheels).
  body->isKinematic = false;
  bus->transform().SetPosition({125, 0.3f, -40});
  marker->SetActive(true);

  DriveIntoBay();

  EXPECT_EQ(bus->transform().position(), glm::vec3(125, 0.3f, -40));
  EXPECT_FALSE(body->isKinematic);
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_EQ(cabin->Count("AutomaticDoor"), 1);
  EXPECT_EQ(cabin->Count("SwitchCam"), 1);
  EXPECT_EQ(menu->options.size(), 1u);
}

TEST_F(ArrivalBayDocking, TheArrivalAloneNeverPassesTheLevel) {
  DriveIntoBay();
  RunUntil([] { return false; }, 20.0);
  EXPECT_FALSE(handler->passed);
  EXPECT_FALSE(handler->LevelPassPanel->activeSelf());
}

TEST_F(ArrivalBayPass, TheLevelPassesSixSecondsAfterActivityCompleted) {
  te.Frames(1);
  handler->doorOpen = true;  // the unloading ends with the doors open
  bus->PassengerCam->SetActive(true);
  body->isKinematic = false;
  const double completed = Now();
  bay->ActivityCompleted();

  ASSERT_TRUE(RunUntil([&] { return Now() >= completed + 5.9; }, 10.0));
  EXPECT_FALSE(handler->passed);
  EXPECT_FALSE(handler->LevelPassPanel->activeSelf());

  ASSERT_TRUE(RunUntil([&] { return handler->passed; }, 1.0));
  EXPECT_NEAR(Now() - completed, 6.0, 0.02);
  EXPECT_TRUE(handler->LevelPassPanel->activeSelf());
  EXPECT_TRUE(body->isKinematic) << "the bus stays on the bay";
  EXPECT_FALSE(handler->doorOpen) << "the doors close";
  EXPECT_FALSE(bus->PassengerCam->activeSelf()) << "back to the driving view";
}
