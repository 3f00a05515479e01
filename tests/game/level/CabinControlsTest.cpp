// The cabin controls of the driving screen: cruise control and its speed clamps, the control
// types and their cycle, the indicators, the radio, the camera views and the menu panels.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/core/SoundManager.h"
#include "game/level/CabinTestScene.h"
#include "packages/vehicle/VehicleSettings.h"

using game::GameHandler;

namespace {

// Fixture for the cruise-control tests. EnableClusterCOntrol is a toggle, so the same call
// switches cruise control on or off depending on its current state. SetEngine writes the vehicle
// flags directly, which spares these tests the wait for the engine button's animation.
class CabinCruise : public cabin_test::CabinScene {
 protected:
  // True when both speed buttons that BuildCabin makes, Plus and Minus, are active; one hidden
  // button is enough for false.
  bool CruiseHudShown() {
    return Handler().ClusterControlBtns[0]->activeSelf() && Handler().ClusterControlBtns[1]->activeSelf();
  }
};

using CabinControlType = cabin_test::CabinScene;
using CabinIndicators = cabin_test::CabinScene;
using CabinRadio = cabin_test::CabinScene;
using CabinCameras = cabin_test::CabinScene;

// Compares channel by channel so that a failure names the channel. EXPECT_FLOAT_EQ allows just a
// few rounding steps, so the colours must be set to these values and not merely approach them.
void ExpectColour(const engine::Ref<engine::Image>& image, const glm::vec4& expected, const char* what) {
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(image->color[i], expected[i]) << what << " channel " << i;
}

const glm::vec4 kGreen{0, 1, 0, 1};
const glm::vec4 kWhite{1, 1, 1, 1};

}  // namespace

TEST_F(CabinCruise, SwitchingOnNeedsTheEngineAndSetsTheTopSpeedToTheCruiseSpeed) {
  // With the engine off the call must be refused: the top speed stays at 220 and the switch-on
  // button stays visible.
  SetEngine(false);
  Handler().EnableClusterCOntrol();
  EXPECT_FALSE(Handler().clusterControlEnabled);
  EXPECT_FLOAT_EQ(Vehicle()->maxspeed, 220.0f);
  EXPECT_TRUE(Handler().CLusterControl->activeSelf());
  EXPECT_FALSE(CruiseHudShown());

  SetEngine(true);
  Handler().EnableClusterCOntrol();
  EXPECT_TRUE(Handler().clusterControlEnabled);
  // Cruise control works by lowering the vehicle's own maxspeed to clusterControlSpeed, which
  // starts at 80.
  EXPECT_FLOAT_EQ(Vehicle()->maxspeed, 80.0f);
  EXPECT_FALSE(Handler().CLusterControl->activeSelf());
  EXPECT_TRUE(Handler().ClusterControlGreenIcon->activeSelf());
  EXPECT_TRUE(CruiseHudShown());
  EXPECT_EQ(Handler().CLustrolCOntrolSpeedText->text, "80");
  EXPECT_TRUE(Handler().CLustrolCOntrolSpeedText->gameObject().activeSelf());
}

TEST_F(CabinCruise, SpeedChangesAreClampedTo80To120) {
  struct Case {
    int from;
    int change;
    int expected;
  };
  // The first two cases cross a limit: 115 + 10 = 125 is cut to 120, and 85 - 10 = 75 is raised to
  // 80. 100 + 10 passes unchanged, and the last two start on a limit and must stay there.
  const std::vector<Case> cases = {{115, 10, 120}, {85, -10, 80}, {100, 10, 110}, {120, 10, 120}, {80, -10, 80}};
  SetEngine(true);
  Handler().EnableClusterCOntrol();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " + " + std::to_string(c.change));
    // Set directly, so each case has its own starting speed and does not depend on the result of
    // the one before.
    Handler().clusterControlSpeed = c.from;
    Handler().ChangeClusterControlSpeed(c.change);
    EXPECT_EQ(Handler().clusterControlSpeed, c.expected);
    EXPECT_FLOAT_EQ(Vehicle()->maxspeed, static_cast<float>(c.expected));
    EXPECT_EQ(Handler().CLustrolCOntrolSpeedText->text, std::to_string(c.expected));
  }
}

TEST_F(CabinCruise, SwitchingOffRestoresTheTopSpeedAndReleasesTheAccelerator) {
  SetEngine(true);
  Handler().EnableClusterCOntrol();
  // Stands in for a held accelerator pedal; the second toggle has to release it.
  Handler().GasBtn->pressing = true;
  Handler().EnableClusterCOntrol();
  EXPECT_FALSE(Handler().clusterControlEnabled);
  EXPECT_FLOAT_EQ(Vehicle()->maxspeed, 220.0f);
  EXPECT_FALSE(Handler().GasBtn->pressing);
  EXPECT_TRUE(Handler().CLusterControl->activeSelf());
  EXPECT_FALSE(Handler().ClusterControlGreenIcon->activeSelf());
  EXPECT_FALSE(Handler().CLustrolCOntrolSpeedText->gameObject().activeSelf());
  EXPECT_FALSE(CruiseHudShown());
}

TEST_F(CabinCruise, SwitchingOffWorksWithTheEngineStoppedMeanwhile) {
  // An activity stops the engine while cruise control is on; the bus must not keep cruising.
  SetEngine(true);
  Handler().EnableClusterCOntrol();
  SetEngine(false);
  // The engine check applies to switching on alone. If it also blocked this call, maxspeed would
  // stay at 80 with no way to lift it until the engine ran again.
  Handler().EnableClusterCOntrol();
  EXPECT_FALSE(Handler().clusterControlEnabled);
  EXPECT_FLOAT_EQ(Vehicle()->maxspeed, 220.0f);
}

TEST_F(CabinCruise, ASpeedChangeWithCruiseControlOffLeavesTheTopSpeedAlone) {
  // 80 + 10 = 90 is remembered but not applied: maxspeed keeps 220 until cruise control is
  // switched on, and then takes 90 rather than the initial 80.
  Handler().ChangeClusterControlSpeed(10);
  EXPECT_EQ(Handler().clusterControlSpeed, 90);
  EXPECT_FLOAT_EQ(Vehicle()->maxspeed, 220.0f);
  SetEngine(true);
  Handler().EnableClusterCOntrol();
  EXPECT_FLOAT_EQ(Vehicle()->maxspeed, 90.0f);
}

TEST_F(CabinCruise, TheSpeedButtonsHide15SecondsAfterSwitchingOnEvenIfChangedMeanwhile) {
  SetEngine(true);
  Handler().EnableClusterCOntrol();
  RunFor(10.0);
  Handler().ChangeClusterControlSpeed(10);  // starts a wait of its own; the first is not stopped
  // 10.0 + 4.9 = 14.9 s, just before the first wait ends; the next 0.2 s passes 15 s. Had the
  // speed change restarted the wait, the buttons would still be visible until 25 s.
  RunFor(4.9);
  EXPECT_TRUE(CruiseHudShown());
  EXPECT_FALSE(Handler().CLusterControl->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(CruiseHudShown());
  EXPECT_TRUE(Handler().CLusterControl->activeSelf());  // so cruise control can be switched off
  EXPECT_TRUE(Handler().clusterControlEnabled);
}

TEST_F(CabinControlType, EachKnownTypeSetsTheInputModeShowsItsGroupAndIsSaved) {
  struct Case {
    const char* name;
    vehicle::InputMode mode;
    int index;
  };
  // The index is also the position in the groups and images arrays below, so the order there must
  // stay buttons, steering wheel, tilt.
  const std::vector<Case> cases = {{"SteeringControl", vehicle::InputMode::SteeringWheel, 1},
                                   {"Gyro", vehicle::InputMode::Tilt, 2},
                                   {"ButtonControl", vehicle::InputMode::TouchButtons, 0}};
  GameHandler& h = Handler();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.ChangeControlType(c.name);
    EXPECT_EQ(vehicle::VehicleSettings::GetInputMode(te->world()), c.mode);
    EXPECT_EQ(h.currentcontrol, c.index);
    const engine::Ref<engine::GameObject> groups[] = {h.ArrowControlGp, h.SteerControlGp, h.TiltControlGp};
    const engine::Ref<engine::Image> images[] = {h.ButtonControlImg, h.SteerControlImg, h.TiltControlImg};
    // Checks all three entries, so a group left visible or a button left green from the previous
    // case is caught too.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(groups[i]->activeSelf(), i == c.index) << "group " << i;
      ExpectColour(images[i], i == c.index ? kGreen : kWhite, "image");
    }
    // Loading before reading the record makes the check depend on what was saved, not on a value
    // merely changed in memory.
    game::SaveLoadManager::LoadGame();
    EXPECT_EQ(Record().CurrentControlType, c.name);
  }
}

TEST_F(CabinControlType, AnUnknownNameIsStoredWithoutChangingTheControls) {
  GameHandler& h = Handler();
  // Starts from a known type, so there is a definite mode, index and group for the unknown names
  // to leave alone.
  h.ChangeControlType("SteeringControl");
  for (const char* name : {"Keyboard", ""}) {
    SCOPED_TRACE(std::string("name '") + name + "'");
    h.ChangeControlType(name);
    EXPECT_EQ(vehicle::VehicleSettings::GetInputMode(te->world()), vehicle::InputMode::SteeringWheel);
    EXPECT_EQ(h.currentcontrol, 1);
    EXPECT_TRUE(h.SteerControlGp->activeSelf());
    EXPECT_FALSE(h.ArrowControlGp->activeSelf());
    game::SaveLoadManager::LoadGame();
    // The saved name and the active controls may therefore differ: here the record holds the
    // unknown or empty name while the steering wheel stays in use.
    EXPECT_EQ(Record().CurrentControlType, name);
  }
}

TEST_F(CabinControlType, TheCycleGoesButtonsSteeringWheelTiltAndBackToButtons) {
  Handler().ChangeControlType("ButtonControl");
  // Starting from ButtonControl, three presses complete the cycle; the fourth repeats the first
  // and shows that it continues after wrapping.
  const std::vector<std::string> expected = {"SteeringControl", "Gyro", "ButtonControl", "SteeringControl"};
  for (const std::string& name : expected) {
    Handler().ChangeControlGp();
    EXPECT_EQ(Record().CurrentControlType, name);
  }
  EXPECT_EQ(Handler().currentcontrol, 1);
}

TEST_F(CabinIndicators, OneSideBlinksAtATimeAndASecondPressSwitchesItOff) {
  struct Case {
    std::vector<std::string> presses;
    bool left;
    bool right;
  };
  // The last case shows that names are case-sensitive: "left" does not switch off what "Left"
  // switched on. An empty name changes neither side.
  const std::vector<Case> cases = {
      {{"Left"}, true, false},          {{"Left", "Left"}, false, false}, {{"Left", "Right"}, false, true},
      {{"Right", "Left"}, true, false}, {{"Right"}, false, true},         {{""}, false, false},
      {{"Left", "left"}, true, false},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const auto& p : c.presses) trace += "'" + p + "' ";
    SCOPED_TRACE(trace);
    // Indicator toggles, so leftovers from the previous case would reverse the result. Status and
    // lamp are reset separately because both are checked; the button colours are not reset.
    bus->LeftIndicatorStatus = bus->RightIndicatorStatus = false;
    bus->LeftIndicator->SetActive(false);
    bus->RightIndicator->SetActive(false);
    for (const auto& p : c.presses) Handler().Indicator(p);
    EXPECT_EQ(bus->LeftIndicatorStatus, c.left);
    EXPECT_EQ(bus->LeftIndicator->activeSelf(), c.left);
    EXPECT_EQ(bus->RightIndicatorStatus, c.right);
    EXPECT_EQ(bus->RightIndicator->activeSelf(), c.right);
    // The empty press recolours nothing, so the buttons still show the case before it: after
    // "Right" the right button is green although the status was reset to false.
    if (c.presses.front().empty()) continue;  // nothing pressed that colours a button
    ExpectColour(Handler().LeftIndicatorUi, c.left ? kGreen : kWhite, "left button");
    ExpectColour(Handler().RightIndicatorUi, c.right ? kGreen : kWhite, "right button");
  }
}

TEST_F(CabinRadio, EachPressPutsTheNextOfFiveTracksOnAndThenStartsOver) {
  // Six presses for five tracks: the sixth must bring back the first.
  const std::vector<std::string> tracks = {"MainMenuMusic",  "GameplayMusic2", "GameplayMusic3",
                                           "GameplayMusic4", "GameplayMusic5", "MainMenuMusic"};
  engine::AudioSource& music = *game::SoundManager::Instance->BgAudioSource;
  for (const std::string& track : tracks) {
    // Stopped first, so that isPlaying below proves that this press started the music.
    music.Stop();
    Handler().RadioBtn();
    ASSERT_NE(music.clip, nullptr);
    EXPECT_EQ(music.clip->name, track);
    EXPECT_TRUE(music.isPlaying());
  }
  // The counter is already one ahead of the track playing: with MainMenuMusic on, 1 stands for
  // GameplayMusic2, the next press.
  EXPECT_EQ(Handler().currentMusic, 1);
}

TEST_F(CabinCameras, TheViewButtonTogglesTheDriversViewAndHidesTheDriverInIt) {
  auto& camera = *drivingCamera->GetComponent<vehicle::VehicleCamera>();
  Handler().CamSwitch();
  EXPECT_EQ(camera.mode, vehicle::CameraMode::FirstPerson);
  EXPECT_FALSE(bus->Driver->activeSelf());
  EXPECT_EQ(Handler().currentCamPos, 1);
  // The second press must undo all three effects: mode, hidden driver and currentCamPos.
  Handler().CamSwitch();
  EXPECT_EQ(camera.mode, vehicle::CameraMode::ThirdPerson);
  EXPECT_TRUE(bus->Driver->activeSelf());
  EXPECT_EQ(Handler().currentCamPos, 0);
}

TEST_F(CabinCameras, ThePassengerCameraAndTheDrivingCameraTakeTurns) {
  Handler().SwitchCam();
  EXPECT_FALSE(drivingCamera->activeSelf());
  EXPECT_TRUE(bus->PassengerCam->activeSelf());
  // Hidden, the driving camera is no longer the active one: it must still come back.
  Handler().ShiftCamera();
  EXPECT_TRUE(drivingCamera->activeSelf());
  EXPECT_FALSE(bus->PassengerCam->activeSelf());
  // ShiftCamera has just brought the driving camera back, so its being hidden now is the work of
  // ActivateCrane.
  Handler().ActivateCrane();
  EXPECT_FALSE(drivingCamera->activeSelf());
  EXPECT_TRUE(Handler().Crane->activeSelf());
}
