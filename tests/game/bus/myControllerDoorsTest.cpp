// The bus's doors and its lowering at stops: the door leaves swing on the cabin's door command
// only below 5 km/h, a command the doors are already in step with is used up, and the suspension
// routine (alone, overlapping, and on a real bus body).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/bus/BusDoorAnimation.h"
#include "game/bus/BusTestScene.h"
#include "packages/vehicle/VehicleRig.h"
#include "packages/vehicle/VehicleWheel.h"

using bus_test::BusWorld;
using game::BusDoorAnimation;

namespace {

float Swing(const engine::GameObject& leaf) {
  float y = leaf.transform().localEulerAngles().y;
  return y > 180.0f ? y - 360.0f : y;
}

// A bus on four wheels whose vehicle does not simulate (no body): only the routine sets the travel.
struct WheeledBus : BusWorld {
  WheeledBus() {
    GiveVehicle(false);
    for (const char* name : {"WheelFrontLeft", "WheelFrontRight", "WheelRearLeft", "WheelRearRight"}) {
      engine::GameObject& w = te->world().CreateObject(name, &bus->transform());
      wheels.push_back(&w.AddComponent<vehicle::VehicleWheel>());
    }
    controller->downValue = 0.1f;
  }
  // Every wheel has the same travel; returns the front left one's.
  float Travel() {
    for (auto* wheel : wheels) EXPECT_FLOAT_EQ(wheel->suspensionDistance, wheels[0]->suspensionDistance);
    return wheels[0]->suspensionDistance;
  }
  std::vector<vehicle::VehicleWheel*> wheels;
};

}  // namespace

TEST(myControllerDoors, TheCabinDoorCommandSwingsBothLeavesOpenOnlyBelowFiveKmh) {
  struct Case {
    float kmh;
    bool opens;
  };
  for (const Case& c : std::vector<Case>{{0.0f, true}, {4.9f, true}, {5.0f, false}, {30.0f, false}}) {
    SCOPED_TRACE(std::to_string(c.kmh) + " km/h");
    BusWorld s;
    s.GiveVehicle(false).speed = c.kmh;
    s.handler->Door();
    s.RunFor(1.5);
    const float expected = c.opens ? BusDoorAnimation::kOpenAngle : 0.0f;
    EXPECT_NEAR(Swing(*s.frontDoor), expected, 0.01f);
    EXPECT_NEAR(Swing(*s.middleDoor), expected, 0.01f);
    EXPECT_EQ(s.handler->doorOpen, c.opens);
  }
}

TEST(myControllerDoors, LeavesSwingOutwardOverTheSwingTimeAndBackOnClose) {
  BusWorld s;
  s.controller->OpenDoor();
  s.RunFor(BusDoorAnimation::kSwingSeconds / 2);
  const float halfway = Swing(*s.frontDoor) / BusDoorAnimation::kOpenAngle;  // share of the swing done
  EXPECT_GT(halfway, 0.1f);
  EXPECT_LT(halfway, 0.9f);
  s.RunFor(1.0);
  EXPECT_NEAR(Swing(*s.frontDoor), BusDoorAnimation::kOpenAngle, 0.01f);
  // In the bus model's space (its front is -Z) the bus's right, where the doors are, is -X; each
  // leaf is hinged at its front edge and runs back (+Z) from it: open, its free edge stands out to -X.
  const glm::vec3 freeEdge = s.frontDoor->transform().localRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
  EXPECT_LT(freeEdge.x, -0.99f);
  s.controller->CloseDoor();
  s.RunFor(1.0);
  EXPECT_NEAR(Swing(*s.frontDoor), 0.0f, 0.01f);
  EXPECT_NEAR(Swing(*s.middleDoor), 0.0f, 0.01f);
}

TEST(myControllerDoors, ACommandTheDoorsAreAlreadyInStepWithDoesNotSwingThemBackLater) {
  BusWorld s;
  // Closing closed doors, then opening them: a close left pending would shut them at once again.
  s.controller->CloseDoor();
  s.RunFor(0.5);
  s.controller->OpenDoor();
  s.RunFor(2.0);
  EXPECT_NEAR(Swing(*s.frontDoor), BusDoorAnimation::kOpenAngle, 0.01f);
  // Likewise opening open doors, then closing them.
  s.controller->OpenDoor();
  s.RunFor(0.5);
  s.controller->CloseDoor();
  s.RunFor(2.0);
  EXPECT_NEAR(Swing(*s.frontDoor), 0.0f, 0.01f);
}

TEST(myControllerDoors, ACloseDuringTheOpeningSwingLetsItFinishAndThenClosesWithoutAJump) {
  BusWorld s;
  s.controller->OpenDoor();
  s.RunFor(0.2);
  s.controller->CloseDoor();
  // No frame turns the leaf further than a swing's steady pace.
  const float pace = std::abs(BusDoorAnimation::kOpenAngle) / BusDoorAnimation::kSwingSeconds * bus_test::kFrame;
  float last = Swing(*s.frontDoor);
  float widest = last;
  for (int frame = 0; frame < 180; ++frame) {
    s.Frames(1);
    const float now = Swing(*s.frontDoor);
    EXPECT_LE(std::abs(now - last), pace * 1.05f) << "frame " << frame;
    if (std::abs(now) > std::abs(widest)) widest = now;
    last = now;
  }
  EXPECT_NEAR(widest, BusDoorAnimation::kOpenAngle, 0.01f);
  EXPECT_NEAR(last, 0.0f, 0.01f);
}

TEST(BusDoorAnimation, TheStandardDoorHasNoDesignMistakes) {
  testing_support::TestEngine te;
  auto controller = BusDoorAnimation::Controller(*te);
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->Problems(), std::vector<std::string>{});
  EXPECT_EQ(BusDoorAnimation::Controller(*te), controller);  // made once per engine
}

TEST(myControllerSuspension, LoweringShrinksEveryWheelsTravelByDownValueOverAboutOneSecond) {
  WheeledBus s;
  s.controller->LowerTheBus();
  s.RunFor(0.5);
  EXPECT_NEAR(s.Travel(), 0.2f - 0.5f * 0.1f, 0.003f);
  s.RunFor(0.6);
  const float lowered = s.Travel();
  // The last write is at the first t of 1 s or more, one frame past the second at most.
  EXPECT_LE(lowered, 0.2f - 0.1f + 1e-5f);
  EXPECT_GE(lowered, 0.2f - (1.0f + bus_test::kFrame) * 0.1f - 1e-5f);
  s.RunFor(1.0);
  EXPECT_FLOAT_EQ(s.Travel(), lowered);  // the routine has stopped
}

TEST(myControllerSuspension, RaisingEndsAboutACentimetreAboveTheBase) {
  WheeledBus s;
  s.controller->UpperTheBus();
  s.RunFor(2.0);
  EXPECT_NEAR(s.Travel(), 0.21f, 0.0005f);
}

TEST(myControllerSuspension, OverlappingRoutinesLeaveTheValueOfTheOneStartedLater) {
  WheeledBus s;
  struct Case {
    const char* name;
    bool lowerFirst;
    double gap;  // seconds between the two starts
    float ends;  // travel left at the end
  };
  const std::vector<Case> cases = {
      {"open, then close half a second later", true, 0.5, 0.21f},
      {"close, then open half a second later", false, 0.5, 0.1f},
      {"both in the same frame, lowering first", true, 0.0, 0.21f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto* wheel : s.wheels) wheel->suspensionDistance = 0.2f;
    auto first = [&] { c.lowerFirst ? s.controller->LowerTheBus() : s.controller->UpperTheBus(); };
    auto second = [&] { c.lowerFirst ? s.controller->UpperTheBus() : s.controller->LowerTheBus(); };
    first();
    s.RunFor(c.gap);
    second();
    s.RunFor(2.0);
    EXPECT_NEAR(s.Travel(), c.ends, 0.003f);
  }
}

TEST(myControllerSuspensionOnABus, LoweringSinksTheBodyAndRaisingLiftsItBack) {
  vehicle_test::VehicleRig rig;
  auto& controller = rig.bus->AddComponent<game::myController>();
  controller.downValue = 0.12f;
  const float standing = rig.position().y;
  controller.LowerTheBus();
  rig.Run(2.5f);
  const float lowered = rig.position().y;
  EXPECT_LT(lowered, standing - 0.06f);
  EXPECT_GT(lowered, standing - 0.2f);
  controller.UpperTheBus();
  rig.Run(2.5f);
  EXPECT_NEAR(rig.position().y, standing + 0.01f, 0.03f);
}
