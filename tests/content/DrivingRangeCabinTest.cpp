// The shipped test track as a player meets it: the level controller starts it with the engine off,
// and the on-screen cabin buttons, pressed through their scene wiring, start the engine, work the
// doors, hold cruise control, switch the camera, the control type and the indicators.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bus/myController.h"
#include "game/level/GameHandler.h"
#include "packages/vehicle/InputMode.h"
#include "packages/vehicle/PedalButton.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/vehicle/VehicleController.h"
#include "packages/vehicle/VehicleSettings.h"
#include "support/TestEngine.h"

namespace {

constexpr float kFrame = 0.02f;  // seconds
constexpr const char* kTopBar = "Canvas/TopBar/";
constexpr const char* kDriving = "Canvas/GameplayPanel/";

// Degrees between two orientations.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(glm::angle(glm::normalize(a * glm::inverse(b))));
}

struct DrivingRange {
  testing_support::TestEngine te;
  game::GameHandler* level = nullptr;
  vehicle::VehicleController* bus = nullptr;

  DrivingRange() {
    te->scenes().LoadScene("DrivingRange");
    Seconds(2.0f);  // past the level's start-up routine
    level = game::GameHandler::Instance.Get();
    bus = vehicle::VehicleController::ActivePlayer(te->world());
  }

  void Seconds(float seconds) { te->RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

  engine::GameObject* Object(const std::string& path) const { return te.engine->world().FindByPath(path); }

  // Taps a scene button, so the test goes through the scene's wiring, not around it.
  void Tap(const std::string& path) {
    engine::GameObject* object = Object(path);
    ASSERT_NE(object, nullptr) << path;
    auto* button = object->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->Press()) << path << " did not take the tap";
  }

  bool Shown(const std::string& path) const {
    engine::GameObject* object = Object(path);
    return object != nullptr && object->activeInHierarchy();
  }

  vehicle::PedalButton* Pedal(const std::string& name) const {
    engine::GameObject* object = Object(std::string(kDriving) + name);
    return object ? object->GetComponent<vehicle::PedalButton>() : nullptr;
  }

  void StartEngine() {
    Tap(std::string(kTopBar) + "EngineBtn");
    Seconds(1.2f);  // the button's one-second animation
  }
};

}  // namespace

TEST(DrivingRangeCabin, TheLevelStartsWithTheEngineOffAndTheEngineButtonStartsAndStopsIt) {
  DrivingRange s;
  ASSERT_NE(s.level, nullptr);
  ASSERT_NE(s.bus, nullptr);
  ASSERT_TRUE(s.level->currentBusController) << "the player's bus has no bus component wired";
  EXPECT_EQ(&s.level->currentBusController->gameObject(), &s.bus->gameObject());
  EXPECT_FALSE(s.bus->engineRunning);
  EXPECT_TRUE(s.Shown(std::string(kDriving) + "GasPedal"));
  EXPECT_TRUE(s.Shown(std::string(kDriving) + "ArrowControlGp/SteerLeft"));

  s.StartEngine();
  EXPECT_TRUE(s.bus->engineRunning);
  EXPECT_TRUE(s.bus->canControl);
  auto* label = s.Object(std::string(kTopBar) + "EngineBtn/Parts/Label")->GetComponent<engine::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "STOP");

  s.StartEngine();
  EXPECT_FALSE(s.bus->engineRunning);
  EXPECT_EQ(label->text, "Start");
}

TEST(DrivingRangeCabin, TheDoorButtonSwingsBothDoorsOpenAtAStandstillAndShutAgain) {
  DrivingRange s;
  ASSERT_NE(s.bus, nullptr);
  engine::GameObject* front = s.Object("PlayerBus/Model/FrontDoor");
  engine::GameObject* middle = s.Object("PlayerBus/Model/MiddleDoor");
  ASSERT_NE(front, nullptr);
  ASSERT_NE(middle, nullptr);
  const glm::quat frontShut = front->transform().localRotation();
  const glm::quat middleShut = middle->transform().localRotation();

  s.Tap(std::string(kTopBar) + "DoorBtn");
  s.Seconds(1.5f);
  EXPECT_TRUE(s.level->doorOpen);
  EXPECT_GT(AngleBetween(front->transform().localRotation(), frontShut), 60.0f);
  EXPECT_GT(AngleBetween(middle->transform().localRotation(), middleShut), 60.0f);
  // Nobody drives off while passengers board: the driving controls go, the door button stays.
  EXPECT_FALSE(s.Shown(std::string(kDriving) + "GasPedal"));
  EXPECT_TRUE(s.Shown(std::string(kTopBar) + "DoorBtn"));
  EXPECT_TRUE(s.Shown("PlayerBus/PassengerCam"));

  s.Tap(std::string(kTopBar) + "DoorBtn");
  s.Seconds(1.5f);
  EXPECT_FALSE(s.level->doorOpen);
  EXPECT_LT(AngleBetween(front->transform().localRotation(), frontShut), 2.0f);
  EXPECT_LT(AngleBetween(middle->transform().localRotation(), middleShut), 2.0f);
  EXPECT_TRUE(s.Shown(std::string(kDriving) + "GasPedal"));
  EXPECT_FALSE(s.Shown("PlayerBus/PassengerCam"));
  EXPECT_NE(vehicle::VehicleCamera::ActivePlayerCamera(s.te->world()), nullptr) << "no driving camera after boarding";
}

TEST(DrivingRangeCabin, TheGasPedalDrivesTheBusAndTheDoorsStayShutWhileItMoves) {
  DrivingRange s;
  ASSERT_NE(s.bus, nullptr);
  vehicle::PedalButton* gas = s.Pedal("GasPedal");
  ASSERT_NE(gas, nullptr);
  // With the engine off the pedal starts it (the game's pedal rule), then drives.
  gas->Press();
  s.Seconds(2.0f);
  ASSERT_TRUE(s.bus->engineRunning);
  const float early = s.bus->speed;
  s.Seconds(3.0f);
  EXPECT_GT(s.bus->speed, early + 5.0f);
  EXPECT_GT(s.bus->speed, 10.0f);

  s.Tap(std::string(kTopBar) + "DoorBtn");
  s.Seconds(0.5f);
  EXPECT_FALSE(s.level->doorOpen);
  EXPECT_TRUE(s.Shown(std::string(kDriving) + "GasPedal"));
}

TEST(DrivingRangeCabin, CruiseControlHoldsTheGasAtItsSpeedAndTheBrakeOrItsButtonEndsIt) {
  DrivingRange s;
  ASSERT_NE(s.bus, nullptr);
  vehicle::PedalButton* gas = s.Pedal("GasPedal");
  vehicle::PedalButton* brake = s.Pedal("BrakePedal");
  ASSERT_NE(gas, nullptr);
  ASSERT_NE(brake, nullptr);

  s.Tap(std::string(kTopBar) + "CruiseBtn");
  EXPECT_FALSE(s.level->clusterControlEnabled) << "cruise control needs the engine running";

  s.StartEngine();
  s.Tap(std::string(kTopBar) + "CruiseBtn");
  ASSERT_TRUE(s.level->clusterControlEnabled);
  EXPECT_FLOAT_EQ(s.bus->maxspeed, 80.0f);
  EXPECT_TRUE(s.Shown(std::string(kTopBar) + "CruiseOnBtn"));
  EXPECT_FALSE(s.Shown(std::string(kTopBar) + "CruiseBtn"));
  s.Tap(std::string(kTopBar) + "CruisePlus");
  EXPECT_FLOAT_EQ(s.bus->maxspeed, 90.0f);
  auto* speedText = s.Object(std::string(kTopBar) + "CruiseSpeed")->GetComponent<engine::Text>();
  ASSERT_NE(speedText, nullptr);
  EXPECT_EQ(speedText->text, "90");

  // Nobody touches the gas: cruise control holds it and the bus gathers speed.
  s.Seconds(4.0f);
  EXPECT_TRUE(gas->pressing);
  EXPECT_GT(s.bus->speed, 10.0f);

  s.Tap(std::string(kTopBar) + "CruiseOnBtn");
  EXPECT_FALSE(s.level->clusterControlEnabled);
  EXPECT_FLOAT_EQ(s.bus->maxspeed, game::GameHandler::kTopSpeed);
  EXPECT_FALSE(gas->pressing);
  EXPECT_TRUE(s.Shown(std::string(kTopBar) + "CruiseBtn"));

  s.Tap(std::string(kTopBar) + "CruiseBtn");
  ASSERT_TRUE(s.level->clusterControlEnabled);
  brake->Press();
  s.Seconds(0.1f);
  EXPECT_FALSE(s.level->clusterControlEnabled) << "the brake cancels cruise control";
  EXPECT_TRUE(s.Shown("PlayerBus/Lamps/BrakeLightsLit"));
  brake->Release();
  s.Seconds(0.1f);
  EXPECT_FALSE(s.Shown("PlayerBus/Lamps/BrakeLightsLit"));
}

TEST(DrivingRangeCabin, TheCameraButtonSwitchesBetweenTheChaseAndTheDriversView) {
  DrivingRange s;
  vehicle::VehicleCamera* camera = vehicle::VehicleCamera::ActivePlayerCamera(s.te->world());
  ASSERT_NE(camera, nullptr);
  ASSERT_EQ(camera->mode, vehicle::CameraMode::ThirdPerson);
  s.Tap(std::string(kTopBar) + "camChangeBtn");
  EXPECT_EQ(camera->mode, vehicle::CameraMode::FirstPerson);
  EXPECT_EQ(s.level->currentCamPos, 1);
  s.Tap(std::string(kTopBar) + "camChangeBtn");
  EXPECT_EQ(camera->mode, vehicle::CameraMode::ThirdPerson);
  EXPECT_EQ(s.level->currentCamPos, 0);
}

TEST(DrivingRangeCabin, EachControlTypeButtonShowsOnlyItsOwnSteeringControl) {
  struct Case {
    const char* button;
    vehicle::InputMode mode;
    const char* shownGroup;
  };
  const Case cases[] = {
      {"SteerControl", vehicle::InputMode::SteeringWheel, "SteerControlGp"},
      {"TiltControl", vehicle::InputMode::Tilt, "TiltControlGp"},
      {"ButtonControl", vehicle::InputMode::TouchButtons, "ArrowControlGp"},
  };
  DrivingRange s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    s.Tap(std::string(kTopBar) + c.button);
    s.Seconds(0.1f);
    EXPECT_EQ(vehicle::VehicleSettings::GetInputMode(s.te->world()), c.mode);
    for (const char* group : {"ArrowControlGp", "SteerControlGp", "TiltControlGp"})
      EXPECT_EQ(s.Shown(std::string(kDriving) + group), std::string(group) == c.shownGroup) << group;
  }
}

TEST(DrivingRangeCabin, TheIndicatorButtonsLightOneSideAtATime) {
  DrivingRange s;
  ASSERT_TRUE(s.level->currentBusController);
  const game::myController& bus = *s.level->currentBusController;
  EXPECT_FALSE(s.Shown("PlayerBus/Lamps/IndicatorLeftLit"));
  s.Tap(std::string(kTopBar) + "IndicatorLeft");
  EXPECT_TRUE(bus.LeftIndicatorStatus);
  EXPECT_TRUE(s.Shown("PlayerBus/Lamps/IndicatorLeftLit"));
  s.Tap(std::string(kTopBar) + "IndicatorRight");
  EXPECT_FALSE(bus.LeftIndicatorStatus);
  EXPECT_TRUE(bus.RightIndicatorStatus);
  EXPECT_FALSE(s.Shown("PlayerBus/Lamps/IndicatorLeftLit"));
  EXPECT_TRUE(s.Shown("PlayerBus/Lamps/IndicatorRightLit"));
  s.Tap(std::string(kTopBar) + "IndicatorRight");
  EXPECT_FALSE(s.Shown("PlayerBus/Lamps/IndicatorRightLit"));
  s.Tap(std::string(kTopBar) + "HornBtn");  // wired to the level; no sound device here
}
