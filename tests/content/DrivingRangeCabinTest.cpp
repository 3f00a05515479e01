// The shipped test track as a player meets it: the level controller starts it with the engine off,
// and the on-screen cabin buttons, pressed through their scene wiring, start the engine, work the
// doors, hold cruise control, switch the camera, the control type and the indicators.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

// Seconds() turns its waits into whole frames of this length, so a wait of 2.5 s is 125 frames.
constexpr float kFrame = 0.02f;  // seconds
// Both prefixes end in a slash, so an object's name is appended as it stands. They are plain C
// strings and must be wrapped in std::string before the first +.
constexpr const char* kTopBar = "Canvas/TopBar/";
constexpr const char* kDriving = "Canvas/GameplayPanel/";

// Degrees between two orientations.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
  // a * inverse(b) is the rotation left over between the two, and its angle carries no axis or
  // direction. A door may therefore swing either way and still measure as a positive opening.
  return glm::degrees(glm::angle(glm::normalize(a * glm::inverse(b))));
}

// A fresh engine and a freshly loaded level for one test, so nothing carries over between tests.
// The level and bus pointers are looked up, not owned, and may be null: fatal gtest assertions
// cannot be used in a constructor, so the null checks are left to the tests.
struct DrivingRange {
  testing_support::TestEngine te;
  game::GameHandler* level = nullptr;
  vehicle::VehicleController* bus = nullptr;

  // The order matters: the scene is loaded, its start-up gets 125 frames, and only then are the
  // level and the player's bus looked up.
  DrivingRange() {
    te->scenes().LoadScene("DrivingRange");
    Seconds(2.5f);  // past the level's start-up routine and its loading screen
    level = game::GameHandler::Instance.Get();
    bus = vehicle::VehicleController::ActivePlayer(te->world());
  }

  // Adding 0.5 before the cast rounds to the nearest frame. Without it, a quotient that lands just
  // under a whole number, such as 59.9999 for 1.2 s, would lose a frame.
  void Seconds(float seconds) { te->RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

  engine::GameObject* Object(const std::string& path) const { return te.engine->world().FindByPath(path); }

  // Taps a scene button, so the test goes through the scene's wiring, not around it.
  void Tap(const std::string& path) {
    // A failed ASSERT here leaves only Tap, so the test carries on with the failure recorded. Tap
    // runs no frames: checks made straight after it see only what the press did at once, and
    // anything animated needs Seconds() first.
    engine::GameObject* object = Object(path);
    ASSERT_NE(object, nullptr) << path;
    auto* button = object->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->Press()) << path << " did not take the tap";
  }

  // False both for an object that is inactive in the hierarchy and for a path that finds nothing.
  bool Shown(const std::string& path) const {
    engine::GameObject* object = Object(path);
    return object != nullptr && object->activeInHierarchy();
  }

  // Null when the object is missing or carries no PedalButton, so callers assert on the result
  // before pressing.
  vehicle::PedalButton* Pedal(const std::string& name) const {
    engine::GameObject* object = Object(std::string(kDriving) + name);
    return object ? object->GetComponent<vehicle::PedalButton>() : nullptr;
  }

  // Presses and releases a key over two frames, as a player's tap does.
  void Key(const std::string& key) {
    // One frame runs with the key down and one with it up, so the game gets a frame to see each
    // state. A tap costs 0.04 s of game time.
    te->input().SetKey(key, true);
    Seconds(kFrame);
    te->input().SetKey(key, false);
    Seconds(kFrame);
  }

  // The button is a toggle: called while the engine runs, this stops it. The 60 frames outlast the
  // animation, so the engine state can be checked on return.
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
  // Comparing addresses shows that the level's bus component and the active vehicle controller sit
  // on the very same object, not on two buses.
  EXPECT_EQ(&s.level->currentBusController->gameObject(), &s.bus->gameObject());
  EXPECT_FALSE(s.bus->engineRunning);
  EXPECT_FALSE(s.Shown("Canvas/LoadingScrenPanel"));
  EXPECT_TRUE(s.Shown(std::string(kDriving) + "GasPedal"));
  EXPECT_TRUE(s.Shown(std::string(kDriving) + "ArrowControlGp/SteerLeft"));

  s.StartEngine();
  EXPECT_TRUE(s.bus->engineRunning);
  EXPECT_TRUE(s.bus->canControl);
  auto* label = s.Object(std::string(kTopBar) + "EngineBtn/Parts/Label")->GetComponent<engine::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "STOP");

  // The second press of the same button must undo the first, both in the engine state and in the
  // label, whose text is compared with its exact case.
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
  // Copies of the shut pose, taken before the first tap. Both the opening and the closing are
  // measured against them, so the test needs no knowledge of the hinge axis or the model's own
  // rotation.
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
  // A small remainder is allowed, but a door that stopped part way would fail.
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
  // The pedal is never released in this test, so it stays down through the engine start, the drive
  // and the door tap below.
  s.Seconds(2.0f);
  ASSERT_TRUE(s.bus->engineRunning);
  // Two conditions apply to the later speed: it must have risen by more than 5 and must exceed 10.
  // Going from 3 to 9 would pass the first and fail the second.
  const float early = s.bus->speed;
  s.Seconds(3.0f);
  EXPECT_GT(s.bus->speed, early + 5.0f);
  EXPECT_GT(s.bus->speed, 10.0f);

  // Tap still requires the button to accept the press. The refusal has to come from the level,
  // which leaves the doors shut and the driving controls on screen while the bus moves.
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

  // Tried first with the engine off, where the tap is accepted but must not switch cruise control
  // on.
  s.Tap(std::string(kTopBar) + "CruiseBtn");
  EXPECT_FALSE(s.level->clusterControlEnabled) << "cruise control needs the engine running";

  s.StartEngine();
  s.Tap(std::string(kTopBar) + "CruiseBtn");
  ASSERT_TRUE(s.level->clusterControlEnabled);
  EXPECT_FLOAT_EQ(s.bus->maxspeed, 80.0f);
  EXPECT_TRUE(s.Shown(std::string(kTopBar) + "CruiseOnBtn"));
  EXPECT_FALSE(s.Shown(std::string(kTopBar) + "CruiseBtn"));
  // One tap raises the limit by 10, from 80 to 90, and the text must follow without a frame being
  // run.
  s.Tap(std::string(kTopBar) + "CruisePlus");
  EXPECT_FLOAT_EQ(s.bus->maxspeed, 90.0f);
  auto* speedText = s.Object(std::string(kTopBar) + "CruiseSpeed")->GetComponent<engine::Text>();
  ASSERT_NE(speedText, nullptr);
  EXPECT_EQ(speedText->text, "90");

  // Nobody touches the gas: cruise control holds it and the bus gathers speed.
  s.Seconds(4.0f);
  // The test never presses this pedal itself, so a pressed state can only come from cruise
  // control.
  EXPECT_TRUE(gas->pressing);
  EXPECT_GT(s.bus->speed, 10.0f);

  // While cruise control is on, this button stands in place of CruiseBtn and ends it. Ending it
  // must also let go of the gas and restore the normal top speed, or the bus would keep driving or
  // stay limited to 90.
  s.Tap(std::string(kTopBar) + "CruiseOnBtn");
  EXPECT_FALSE(s.level->clusterControlEnabled);
  EXPECT_FLOAT_EQ(s.bus->maxspeed, game::GameHandler::kTopSpeed);
  EXPECT_FALSE(gas->pressing);
  EXPECT_TRUE(s.Shown(std::string(kTopBar) + "CruiseBtn"));

  s.Tap(std::string(kTopBar) + "CruiseBtn");
  ASSERT_TRUE(s.level->clusterControlEnabled);
  brake->Press();
  // Five frames let the game notice the pedal, for the cancelling as well as for the brake lamps.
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
  // The level keeps its own camera index beside the camera's mode, and the two must agree: 1 with
  // first person, 0 with third person.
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
  // One level serves all three cases, so each tap must also hide the group shown by the case
  // before. The arrows are showing at the start, and having their case last makes it a real switch
  // back from tilt.
  DrivingRange s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    s.Tap(std::string(kTopBar) + c.button);
    s.Seconds(0.1f);
    EXPECT_EQ(vehicle::VehicleSettings::GetInputMode(s.te->world()), c.mode);
    // Comparing two booleans checks shown and hidden in one line: after TiltControl the expected
    // values are false for the arrows, false for the wheel and true for tilt.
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
  // Choosing the right side while the left is on must clear the left flag and its lamp. A second
  // tap on the right then switches that side off too.
  s.Tap(std::string(kTopBar) + "IndicatorRight");
  EXPECT_FALSE(bus.LeftIndicatorStatus);
  EXPECT_TRUE(bus.RightIndicatorStatus);
  EXPECT_FALSE(s.Shown("PlayerBus/Lamps/IndicatorLeftLit"));
  EXPECT_TRUE(s.Shown("PlayerBus/Lamps/IndicatorRightLit"));
  s.Tap(std::string(kTopBar) + "IndicatorRight");
  EXPECT_FALSE(s.Shown("PlayerBus/Lamps/IndicatorRightLit"));
  s.Tap(std::string(kTopBar) + "HornBtn");  // wired to the level; no sound device here
}

// Every button the player sees at the start is thumb-sized, rounded, on the 1280x720 canvas and
// clear of the others, so no tap lands on two controls.
TEST(DrivingRangeCabin, TheVisibleButtonsAreRoundedThumbSizedOnScreenAndApart) {
  DrivingRange s;
  struct Placed {
    std::string name;
    engine::Rect rect;
  };
  std::vector<Placed> placed;
  for (engine::GameObject* root : {s.Object("Canvas/GameplayPanel"), s.Object("Canvas/TopBar")}) {
    ASSERT_NE(root, nullptr);
    for (engine::RectTransform* rect : root->GetComponentsInChildren<engine::RectTransform>()) {
      engine::GameObject& object = rect->gameObject();
      // The steering arrows are matched by name, so they count as controls whichever components
      // they carry.
      const bool control = object.GetComponent<engine::Button>() != nullptr ||
                           object.GetComponent<vehicle::PedalButton>() != nullptr || object.name() == "SteerLeft" ||
                           object.name() == "SteerRight";
      // Controls hidden at the start are left out, so only those visible together are held to the
      // layout rules.
      if (!control || !object.activeInHierarchy()) continue;
      placed.push_back({object.name(), rect->WorldRect()});
      const auto* image = object.GetComponent<engine::Image>();
      ASSERT_NE(image, nullptr) << object.name();
      EXPECT_GE(image->cornerRadius, 12.0f) << object.name();
    }
  }
  // Guards the loops below, which would pass without checking anything if the search found no
  // controls.
  ASSERT_GE(placed.size(), 14u);
  for (size_t i = 0; i < placed.size(); ++i) {
    const engine::Rect& a = placed[i].rect;
    SCOPED_TRACE(placed[i].name);
    EXPECT_GE(a.width, 96.0f);
    EXPECT_GE(a.height, 96.0f);
    EXPECT_GE(a.x, 0.0f);
    EXPECT_GE(a.y, 0.0f);
    EXPECT_LE(a.x + a.width, 1280.0f);
    EXPECT_LE(a.y + a.height, 720.0f);
    // Starting at i + 1 compares each pair once and never a button with itself; 14 buttons make 91
    // pairs.
    for (size_t j = i + 1; j < placed.size(); ++j) {
      const engine::Rect& b = placed[j].rect;
      // Two rectangles are apart when a gap separates them on either axis. Touching edges count as
      // apart: a button from x = 0 with width 96 clears one that starts at x = 96.
      const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << "overlaps " << placed[j].name;
    }
  }
}

// A player on the keyboard (a gamepad feeds the same named inputs) needs no on-screen button.
TEST(DrivingRangeCabin, TheKeyboardStartsTheEngineDrivesAndWorksTheDoorsAndCamera) {
  DrivingRange s;
  ASSERT_NE(s.bus, nullptr);
  vehicle::VehicleCamera* camera = vehicle::VehicleCamera::ActivePlayerCamera(s.te->world());
  ASSERT_NE(camera, nullptr);
  s.Key("i");
  s.Seconds(1.2f);
  ASSERT_TRUE(s.bus->engineRunning);

  s.Key("f");
  EXPECT_TRUE(s.level->doorOpen);
  // Pressed only two frames after the first tap, so the level's door state must flip back without
  // waiting for a full swing. The wait that follows gives the doors time to shut before the drive.
  s.Key("f");
  EXPECT_FALSE(s.level->doorOpen);
  s.Seconds(1.5f);

  // Held down for 150 frames instead of tapped with Key(), because the bus needs the time to
  // gather speed. Releasing the key runs no frame, so the speed checked next is the one reached at
  // the end of the drive.
  s.te->input().SetKey("w", true);
  s.Seconds(3.0f);
  s.te->input().SetKey("w", false);
  EXPECT_GT(s.bus->speed, 10.0f);

  s.Key("c");
  EXPECT_EQ(camera->mode, vehicle::CameraMode::FirstPerson);
  s.Key("p");
  EXPECT_TRUE(s.Shown("Canvas/PausePanel"));
  // Resume is tapped with the pause panel up, and the panel must go at once, as no frame runs
  // before the check.
  s.Tap("Canvas/PausePanel/Card/ResumeBtn");
  EXPECT_FALSE(s.Shown("Canvas/PausePanel"));
}
