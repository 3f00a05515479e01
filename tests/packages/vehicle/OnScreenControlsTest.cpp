#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "packages/vehicle/GearButton.h"
#include "packages/vehicle/PedalButton.h"
#include "packages/vehicle/PlayerDriver.h"
#include "packages/vehicle/SteerButton.h"
#include "packages/vehicle/SteeringWheelControl.h"
#include "packages/vehicle/VehicleRig.h"
#include "packages/vehicle/VehicleSettings.h"

using namespace vehicle;
using vehicle_test::VehicleRig;

namespace {

// The bus of the rig driven by the player, with a driving screen on a 1280x720 canvas.
struct PlayerRig : VehicleRig {
  PlayerDriver* driver = nullptr;
  engine::GameObject* canvas = nullptr;

  PlayerRig() {
    driver = &bus->AddComponent<PlayerDriver>();
    canvas = &te->world().CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
  }
  // A touchable element with its bottom-left corner at (x, y), size (w, h), in screen pixels.
  engine::GameObject& Control(const std::string& name, glm::vec4 xywh) {
    engine::GameObject& o = te->world().CreateObject(name, &canvas->transform());
    o.AddComponent<engine::RectTransform>().Set(glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f),
                                                glm::vec2(xywh.x, xywh.y), glm::vec2(xywh.z, xywh.w));
    o.AddComponent<engine::Image>();
    return o;
  }
  PedalButton& Pedal(const std::string& name, glm::vec4 xywh, bool gas) {
    auto& pedal = Control(name, xywh).AddComponent<PedalButton>();
    pedal.GasBtn = gas;
    pedal.BreakBtn = !gas;
    return pedal;
  }
  engine::Input& input() { return te->input(); }
};

constexpr glm::vec4 kGasPedal{1100, 40, 120, 200};
constexpr glm::vec2 kOnGas{1160, 140};

}  // namespace

TEST(PedalButton, AFingerOnThePedalSetsPressingWhichTheDriverTurnsIntoThrottle) {
  PlayerRig rig;
  PedalButton& gas = rig.Pedal("Gas", kGasPedal, true);
  int presses = 0, releases = 0;
  gas.onPress.Add([&] { ++presses; });
  gas.onRelease.Add([&] { ++releases; });

  rig.input().BeginTouch(0, kOnGas);
  rig.Run(0.1f);
  EXPECT_TRUE(gas.pressing);
  EXPECT_EQ(presses, 1);
  // The pedal's input rises at its sensitivity, not all at once.
  EXPECT_GT(gas.input, 0.0f);
  EXPECT_LT(gas.input, 1.0f);
  rig.Run(2.0f);
  EXPECT_FLOAT_EQ(gas.input, 1.0f);
  EXPECT_FLOAT_EQ(rig.vehicle->controls.throttle, 1.0f);
  EXPECT_GT(rig.vehicle->speed, 5.0f);

  rig.input().EndTouch(0);
  rig.Run(0.06f);
  EXPECT_FALSE(gas.pressing);
  EXPECT_EQ(releases, 1);
  EXPECT_GT(gas.input, 0.0f);  // falls at its gravity
  rig.Run(0.5f);
  EXPECT_EQ(gas.input, 0.0f);
  EXPECT_EQ(rig.vehicle->controls.throttle, 0.0f);
}

TEST(PedalButton, GameCodeHoldingPressingKeepsTheThrottleOpenAndTheBrakePedalBrakes) {
  PlayerRig rig;
  PedalButton& gas = rig.Pedal("Gas", kGasPedal, true);
  PedalButton& brake = rig.Pedal("Brake", {950, 40, 120, 200}, false);
  // Cruise control sets pressing every frame without a finger.
  for (int i = 0; i < 150; ++i) {
    gas.pressing = true;
    rig.Run(0.02f);
  }
  const float cruising = rig.vehicle->speed;
  EXPECT_GT(cruising, 10.0f);
  gas.pressing = false;
  brake.Press();
  rig.Run(1.0f);
  EXPECT_FLOAT_EQ(rig.vehicle->controls.brake, 1.0f);
  EXPECT_LT(rig.vehicle->speed, cruising - 8.0f);
  // A hidden pedal lets go.
  brake.gameObject().SetActive(false);
  EXPECT_FALSE(brake.pressing);
  rig.Run(0.1f);
  EXPECT_EQ(rig.vehicle->controls.brake, 0.0f);
}

TEST(SteeringWheel, DraggingTheWheelRoundSteersAndItSpringsBackWhenReleased) {
  PlayerRig rig;
  VehicleSettings::SetInputMode(rig.te->world(), InputMode::SteeringWheel);
  auto& wheel = rig.Control("Wheel", {100, 60, 240, 240}).AddComponent<SteeringWheelControl>();
  const glm::vec2 centre = wheel.ScreenCentre();
  EXPECT_FLOAT_EQ(centre.x, 220.0f);
  EXPECT_FLOAT_EQ(centre.y, 180.0f);

  // A quarter turn clockwise: from the top of the rim to its right.
  wheel.Grab(centre + glm::vec2(0, 100));
  for (int deg = 10; deg <= 90; deg += 10) {
    const float a = glm::radians(static_cast<float>(deg));
    wheel.DragTo(centre + 100.0f * glm::vec2(std::sin(a), std::cos(a)));
  }
  EXPECT_NEAR(wheel.angle, 90.0f, 0.5f);
  EXPECT_NEAR(wheel.input(), 90.0f / wheel.maximumAngle, 0.01f);
  EXPECT_NEAR(wheel.transform().localEulerAngles().z, 270.0f, 0.5f);  // drawn turned clockwise
  rig.Run(0.5f);
  EXPECT_NEAR(wheel.angle, 90.0f, 0.5f);  // held: stays
  EXPECT_GT(rig.vehicle->controls.steer, 0.3f);
  EXPECT_GT(rig.wheels[0]->steerAngle, 5.0f);

  // Turning past full lock stops at it.
  for (int turn = 0; turn < 3; ++turn)
    for (int deg = 100; deg <= 450; deg += 10) {
      const float a = glm::radians(static_cast<float>(deg));
      wheel.DragTo(centre + 100.0f * glm::vec2(std::sin(a), std::cos(a)));
    }
  EXPECT_FLOAT_EQ(wheel.angle, wheel.maximumAngle);

  wheel.LetGo();
  rig.Run(0.2f);
  EXPECT_GT(wheel.angle, 0.0f);  // on its way back...
  EXPECT_LT(wheel.angle, wheel.maximumAngle);
  rig.Run(0.5f);
  EXPECT_EQ(wheel.angle, 0.0f);  // ...and in the middle, without overshooting
  EXPECT_EQ(rig.vehicle->controls.steer, 0.0f);
}

TEST(SteeringWheel, AFingerDraggedOnTheScreenTurnsTheWheelLeft) {
  PlayerRig rig;
  VehicleSettings::SetInputMode(rig.te->world(), InputMode::SteeringWheel);
  auto& wheel = rig.Control("Wheel", {100, 60, 240, 240}).AddComponent<SteeringWheelControl>();
  const glm::vec2 centre = wheel.ScreenCentre();
  rig.input().BeginTouch(0, centre + glm::vec2(0, 100));
  rig.Run(0.04f);
  // Counter-clockwise, in steps, to the left side of the rim.
  for (int deg = 10; deg <= 90; deg += 10) {
    const float a = glm::radians(static_cast<float>(deg));
    rig.input().MoveTouch(0, centre + 100.0f * glm::vec2(-std::sin(a), std::cos(a)));
    rig.Run(0.02f);
  }
  EXPECT_TRUE(wheel.pressed);
  EXPECT_LT(wheel.angle, -60.0f);
  EXPECT_LT(rig.vehicle->controls.steer, -0.2f);
  rig.input().EndTouch(0);
  rig.Run(1.0f);
  EXPECT_FALSE(wheel.pressed);
  EXPECT_EQ(wheel.angle, 0.0f);
}

TEST(VehicleInputModes, TheModePicksWhichOnScreenControlsSteer) {
  struct Case {
    const char* controlType;
    InputMode mode;
    float expectedSign;  // of the steering, with every control pushed right... or left
  };
  const Case cases[] = {
      {"ButtonControl", InputMode::TouchButtons, 1.0f},
      {"SteeringControl", InputMode::SteeringWheel, -1.0f},
      {"Gyro", InputMode::Tilt, 1.0f},
  };
  for (const Case& c : cases) {
    PlayerRig rig;
    ASSERT_TRUE(VehicleSettings::ApplyControlType(rig.te->world(), c.controlType)) << c.controlType;
    EXPECT_EQ(VehicleSettings::GetInputMode(rig.te->world()), c.mode) << c.controlType;
    // Every kind of screen control asks for something: the buttons right, the wheel left, the
    // device tilted right. Only the mode's own may steer.
    rig.Control("Right", {1000, 300, 100, 100}).AddComponent<SteerButton>().Press();
    auto& wheel = rig.Control("Wheel", {100, 60, 240, 240}).AddComponent<SteeringWheelControl>();
    wheel.angle = -wheel.maximumAngle;
    wheel.pressed = true;
    rig.input().SetAcceleration(glm::vec3(0.6f, 0.0f, -0.8f));
    rig.Run(1.0f);
    EXPECT_NEAR(rig.vehicle->controls.steer, c.expectedSign, 0.01f) << c.controlType;
  }
  PlayerRig rig;
  EXPECT_FALSE(VehicleSettings::ApplyControlType(rig.te->world(), "Joystick"));
  EXPECT_EQ(VehicleSettings::GetInputMode(rig.te->world()), InputMode::TouchButtons);
}

TEST(VehicleInputModes, SteerButtonsMoveTheSteeringAtTheSessionRates) {
  PlayerRig rig;
  VehicleSettings& settings = VehicleSettings::Of(rig.te->world());
  settings.steerSensitivity = 2.0f;
  settings.steerGravity = 4.0f;
  auto& left = rig.Control("Left", {900, 300, 100, 100}).AddComponent<SteerButton>();
  left.direction = -1;
  left.Press();
  rig.Run(0.2f);
  EXPECT_NEAR(rig.vehicle->controls.steer, -0.4f, 0.05f);
  rig.Run(0.5f);
  EXPECT_FLOAT_EQ(rig.vehicle->controls.steer, -1.0f);
  left.Release();
  rig.Run(0.1f);
  EXPECT_NEAR(rig.vehicle->controls.steer, -0.6f, 0.05f);
  rig.Run(0.3f);
  EXPECT_EQ(rig.vehicle->controls.steer, 0.0f);
}

TEST(VehicleInputModes, KeyboardAndGamepadDriveInEveryModeAndCanControlOffIgnoresThem) {
  PlayerRig rig;
  VehicleSettings::SetInputMode(rig.te->world(), InputMode::Tilt);
  rig.input().SetKey("w", true);
  rig.input().SetAxis(engine::GameInput::Steer, 0.5f);  // a stick half over
  rig.Run(3.0f);
  EXPECT_FLOAT_EQ(rig.vehicle->controls.throttle, 1.0f);
  EXPECT_FLOAT_EQ(rig.vehicle->controls.steer, 0.5f);
  EXPECT_GT(rig.vehicle->speed, 10.0f);

  PlayerRig parked;
  parked.vehicle->canControl = false;
  parked.input().SetKey("w", true);
  parked.Run(3.0f);
  EXPECT_LT(parked.vehicle->speed, 0.5f);
  EXPECT_LT(glm::length(parked.position()), 0.3f);
}

TEST(VehicleInputModes, HoldingTheBrakeAtAStandstillSelectsReverseInTheAutomaticBox) {
  PlayerRig rig;
  rig.input().SetKey("s", true);
  rig.Run(1.0f);
  EXPECT_EQ(rig.vehicle->currentGear, -1);
  rig.Run(3.0f);
  EXPECT_LT(rig.vehicle->SignedSpeed(), -3.0f);  // the brake now drives back
  rig.input().SetKey("s", false);
  rig.input().SetKey("w", true);  // the accelerator brakes, then selects drive at a standstill
  rig.Run(5.0f);
  EXPECT_EQ(rig.vehicle->currentGear >= 0, true);
  EXPECT_GT(rig.vehicle->SignedSpeed(), 1.0f);
}

TEST(VehicleInputModes, TheGearButtonChoosesDriveOrReverseForASemiAutomaticBox) {
  PlayerRig rig;
  rig.vehicle->SetGearboxMode(GearboxMode::SemiAutomatic);
  auto& gear = rig.Control("Gear", {600, 40, 100, 100}).AddComponent<GearButton>();
  gear.onClick.AddListener([&gear] { gear.Toggle(); });
  EXPECT_TRUE(gear.Press());
  EXPECT_EQ(gear.gearDirection, 2);
  EXPECT_FLOAT_EQ(gear.gearSlider, 1.0f);
  rig.input().SetKey("w", true);
  rig.Run(3.0f);
  EXPECT_EQ(rig.vehicle->currentGear, -1);
  EXPECT_LT(rig.vehicle->SignedSpeed(), -3.0f);
  // Holding the brake at a standstill does not switch a semi-automatic box.
  rig.input().SetKey("w", false);
  rig.input().SetKey("s", true);
  rig.Run(3.0f);
  EXPECT_EQ(rig.vehicle->currentGear, -1);
  gear.Press();
  EXPECT_EQ(gear.gearDirection, 0);
  rig.Run(0.1f);
  EXPECT_EQ(rig.vehicle->currentGear, 0);
}

// The driver keeps the pedals it found from one step to the next; a pedal destroyed, added,
// switched off or hidden is seen at once, as a fresh look-up would see it.
TEST(PlayerDriver, PedalsThatComeGoOrSwitchOffAreSeenAtOnce) {
  PlayerRig rig;
  PedalButton& first = rig.Pedal("Gas", kGasPedal, true);
  first.input = 0.4f;
  EXPECT_FLOAT_EQ(rig.driver->ReadControls().throttle, 0.4f);
  rig.te->world().Destroy(first.gameObject());
  rig.Run(0.02f);
  EXPECT_FLOAT_EQ(rig.driver->ReadControls().throttle, 0.0f);
  PedalButton& second = rig.Pedal("Gas2", {0, 0, 10, 10}, true);
  second.input = 0.7f;
  EXPECT_FLOAT_EQ(rig.driver->ReadControls().throttle, 0.7f);
  second.SetEnabled(false);
  EXPECT_FLOAT_EQ(rig.driver->ReadControls().throttle, 0.0f);
  second.SetEnabled(true);
  second.input = 0.5f;  // switching it off let go of it
  EXPECT_FLOAT_EQ(rig.driver->ReadControls().throttle, 0.5f);
  rig.canvas->SetActive(false);
  EXPECT_FLOAT_EQ(rig.driver->ReadControls().throttle, 0.0f);
}
