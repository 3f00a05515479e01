// The doors: opening only below 5 km/h, what opening and closing show and hide, the automatic
// door routines, and the boarding that sends the waiting passengers into the bus one by one.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/SoundManager.h"
#include "game/level/CabinTestScene.h"

using game::AiState;
using game::PassengerAI;

namespace {

// Fixture for the door tests. Door is a toggle that acts partly at once and partly through timed
// routines, so the tests check the immediate effects first and then step game time to just before
// and just after each delay.
class CabinDoors : public cabin_test::CabinScene {
 protected:
  // activeInHierarchy also counts the parents, so this is false if anything above the camera is
  // hidden.
  bool CameraShown() { return drivingCamera->activeInHierarchy(); }
  // The passenger has been given the walk-in route `route` and set off.
  static bool SentAlong(const PassengerAI& walker, const game::myController::ObjectList& route) {
    // The target must still be the first point of the route. That holds because BuildBus puts the
    // routes at z = 40 and MakePassenger puts the walkers at z = -40, too far apart to arrive
    // during a test.
    return walker.active && walker.currentState == AiState::Walking && walker.Waypoints == route &&
           walker.currentTarget == route.front();
  }
  // Not simply the opposite of SentAlong: a passenger who is active but on the wrong route
  // satisfies neither.
  static bool Waiting(const PassengerAI& walker) { return !walker.active && walker.currentState == AiState::Idle; }
};

}  // namespace

TEST_F(CabinDoors, OpenOnlyBelowFiveKilometresPerHour) {
  struct Case {
    float speed;  // km/h
    bool opens;
  };
  // 4.9 and 5.0 lie on either side of the limit, and 5.0 itself is already too fast.
  const std::vector<Case> cases = {{0.0f, true}, {4.9f, true}, {5.0f, false}, {30.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed));
    // With doorOpen left true by the previous case, Door would close the doors instead of testing
    // the speed limit. The panel and the passenger camera are reset for the same reason. No game
    // time passes in this loop, so just the immediate effects are seen.
    Handler().doorOpen = false;
    At("Canvas/GameplayPanel")->SetActive(true);
    Vehicle()->speed = c.speed;
    Handler().Door();
    EXPECT_EQ(Handler().doorOpen, c.opens);
    EXPECT_EQ(Shown("Canvas/GameplayPanel"), !c.opens);
    EXPECT_EQ(bus->PassengerCam->activeSelf(), c.opens);
    bus->PassengerCam->SetActive(false);
  }
}

TEST_F(CabinDoors, OpeningSwapsTheCamerasLightsTheDoorLampAndFreesAFrozenBus) {
  Vehicle()->speed = 0.0f;
  // A kinematic body is not moved by forces, so a bus left in this state could not drive on;
  // opening the doors must clear it.
  Handler().currentBus->GetComponent<engine::Rigidbody>()->isKinematic = true;
  At("Canvas/InstructionPanel")->SetActive(true);
  Handler().Door();
  EXPECT_TRUE(Handler().doorOpen);
  EXPECT_FALSE(CameraShown());
  EXPECT_TRUE(bus->PassengerCam->activeSelf());
  EXPECT_FALSE(Handler().currentBus->GetComponent<engine::Rigidbody>()->isKinematic);
  // Comparing the whole list also proves that a single lamp call was made.
  EXPECT_EQ(menu->lamps, (std::vector<std::string>{"Active 6"}));
  EXPECT_FALSE(Shown("Canvas/GameplayPanel"));
  EXPECT_FALSE(Shown("Canvas/InstructionPanel"));
}

TEST_F(CabinDoors, ClosingPlaysTheNextRadioTrackShowsTheDrivingScreenAndTheCameraASecondLater) {
  Vehicle()->speed = 0.0f;
  Handler().Door();
  ASSERT_TRUE(Handler().doorOpen);
  Vehicle()->speed = 20.0f;  // closing works at any speed
  Handler().Door();
  EXPECT_FALSE(Handler().doorOpen);
  EXPECT_TRUE(Shown("Canvas/GameplayPanel"));
  EXPECT_TRUE(Shown("Canvas/GameplayPanel/camChangeBtn"));
  EXPECT_EQ(menu->lamps, (std::vector<std::string>{"Active 6", "Diactivate 6"}));
  const engine::AudioSource& music = *game::SoundManager::Instance->BgAudioSource;
  ASSERT_NE(music.clip, nullptr);
  EXPECT_EQ(music.clip->name, "MainMenuMusic");  // the first radio change of a level
  EXPECT_EQ(Handler().currentMusic, 1);

  // The driving screen returns at once, but the cameras swap back about a second later: not yet at
  // 0.9 s, done at 1.1 s.
  RunFor(0.9);
  EXPECT_FALSE(CameraShown());
  EXPECT_TRUE(bus->PassengerCam->activeSelf());
  RunFor(0.2);
  EXPECT_TRUE(CameraShown());
  EXPECT_FALSE(bus->PassengerCam->activeSelf());
}

TEST_F(CabinDoors, AutomaticRoutinesActAfterFiveSecondsUnlessTheDoorsAreAlreadyAsWanted) {
  struct Case {
    const char* name;
    bool startOpen;      // doors when the routine starts
    bool closeRoutine;   // AutomaticDoorClose rather than AutomaticDoor
    bool playerToggles;  // the player works the doors during the wait
    bool endOpen;
    bool hintHidden;
  };
  // For each routine, one case lets it act and one has the player do its work first. In the second
  // kind the routine must neither toggle the doors back nor hide the hint.
  const std::vector<Case> cases = {
      {"opens closed doors", false, false, false, true, true},
      {"finds them opened by the player", false, false, true, true, false},
      {"closes open doors", true, true, false, false, true},
      {"finds them closed by the player", true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vehicle()->speed = 0.0f;
    // Brings the doors to the case's starting state. The first case ends open and the second needs
    // them closed, so Door is called; the third starts open, as the second ended, and needs no
    // call.
    if (Handler().doorOpen != c.startOpen) Handler().Door();
    ASSERT_EQ(Handler().doorOpen, c.startOpen);
    doorHint->SetActive(true);
    // Counted after the set-up toggle above, so that its lamp change is not included.
    const size_t lampsBefore = menu->lamps.size();
    if (c.closeRoutine)
      Handler().AutomaticDoorClose();
    else
      Handler().AutomaticDoor();
    RunFor(1.0);
    if (c.playerToggles) Handler().Door();
    // Read after the player's toggle, so the check at 4.9 s (1.0 + 3.9) looks for a change made by
    // the routine alone. The next 0.2 s passes the five-second mark.
    const bool beforeRoutine = Handler().doorOpen;
    RunFor(3.9);
    EXPECT_EQ(Handler().doorOpen, beforeRoutine) << "acted before 5 s";
    RunFor(0.2);
    EXPECT_EQ(Handler().doorOpen, c.endOpen);
    EXPECT_EQ(!doorHint->activeSelf(), c.hintHidden);
    // A routine that finds the doors as wanted toggles nothing: only the player's change lit a lamp.
    EXPECT_EQ(menu->lamps.size() - lampsBefore, 1u);
    RunFor(12.0);  // let the boarding and camera calls of this case run out
  }
}

TEST_F(CabinDoors, ClosePassengerListHidesTheListAfterASecondAndClosesTheDoorsAfterFive) {
  Vehicle()->speed = 0.0f;
  Handler().Door();
  Handler().ClosePassengerList();
  // The two delays both count from the call: the list goes between 0.9 and 1.1 s, while the doors
  // stay open then and are closed by 5.1 s.
  RunFor(0.9);
  EXPECT_TRUE(Handler().PassengerListPanel->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(Handler().PassengerListPanel->activeSelf());
  EXPECT_TRUE(Handler().doorOpen);
  RunFor(4.0);
  EXPECT_FALSE(Handler().doorOpen);
}

TEST_F(CabinDoors, BoardingSendsFrontAndMiddleDoorPassengersOneEvery1_5SecondsAfterThreeSeconds) {
  std::vector<PassengerAI*> front;
  std::vector<PassengerAI*> middle;
  for (int i = 0; i < 3; ++i) front.push_back(&MakePassenger("Front" + std::to_string(i)));
  for (int i = 0; i < 2; ++i) middle.push_back(&MakePassenger("Middle" + std::to_string(i)));
  for (auto* p : front) Handler().passenger.push_back(p);
  for (auto* p : middle) Handler().midDoorPassenger.push_back(p);
  Vehicle()->speed = 0.0f;
  // RunUntil takes absolute times, so each check is placed relative to the opening and not to the
  // check before it.
  const double opened = Now();
  Handler().Door();

  RunUntil(opened + 2.95);
  for (auto* p : front) EXPECT_TRUE(Waiting(*p));
  for (auto* p : middle) EXPECT_TRUE(Waiting(*p));
  // The two queues run side by side: the first of each leaves at 3.0 s, the second at 4.5 s, and
  // the third front passenger at 6.0 s. Each check comes 0.05 s after its departure.
  RunUntil(opened + 3.05);
  EXPECT_TRUE(SentAlong(*front[0], bus->PassengerRoute));
  EXPECT_TRUE(SentAlong(*middle[0], bus->PassengerRouteMidDoor));
  EXPECT_TRUE(Waiting(*front[1]));
  EXPECT_TRUE(Waiting(*middle[1]));
  EXPECT_FALSE(bus->ArrowCanvas->activeSelf());
  RunUntil(opened + 4.55);
  EXPECT_TRUE(SentAlong(*front[1], bus->PassengerRoute));
  EXPECT_TRUE(SentAlong(*middle[1], bus->PassengerRouteMidDoor));
  EXPECT_TRUE(Waiting(*front[2]));
  // The arrow is already shown while front[2] is still waiting, so it does not depend on the front
  // queue being finished.
  EXPECT_TRUE(bus->ArrowCanvas->activeSelf());
  RunUntil(opened + 6.05);
  EXPECT_TRUE(SentAlong(*front[2], bus->PassengerRoute));
}

TEST_F(CabinDoors, BoardingSkipsAPassengerWhoIsGoneAndKeepsTheOthersInTheirSlots) {
  PassengerAI& first = MakePassenger("First");
  PassengerAI& gone = MakePassenger("Gone");
  PassengerAI& last = MakePassenger("Last");
  Handler().passenger = {&first, &gone, &last};
  te->world().Destroy(gone.gameObject());
  // After this frame the list entry reads as empty but keeps its place, which the assertion below
  // confirms before the boarding relies on it.
  te.Frames(1);
  ASSERT_FALSE(Handler().passenger[1]);
  Vehicle()->speed = 0.0f;
  const double opened = Now();
  Handler().Door();
  RunUntil(opened + 4.55);
  EXPECT_TRUE(SentAlong(first, bus->PassengerRoute));
  // The 4.5 s turn belongs to the empty slot and passes unused; the last passenger does not move
  // up and leaves at 6.0 s.
  EXPECT_TRUE(Waiting(last));
  RunUntil(opened + 6.05);
  EXPECT_TRUE(SentAlong(last, bus->PassengerRoute));
}

TEST_F(CabinDoors, InAnActivityAreaBoardingStartsAfter1_5SecondsAndTheCongratulationsFollow10SecondsLater) {
  PassengerAI& walker = MakePassenger("Walker");
  PassengerAI& middle = MakePassenger("Middle");
  Handler().passenger = {&walker};
  Handler().midDoorPassenger = {&middle};
  Handler().activityArea = true;
  Vehicle()->speed = 0.0f;
  const double opened = Now();
  Handler().Door();
  RunUntil(opened + 1.45);
  EXPECT_TRUE(Waiting(walker));
  RunUntil(opened + 1.55);
  EXPECT_TRUE(SentAlong(walker, bus->PassengerRoute));
  EXPECT_TRUE(Waiting(middle));  // no separate middle-door routine here
  // One routine serves both lists here, so the middle-door passenger follows the walker by 1.5 s,
  // at about 3.0 s.
  RunUntil(opened + 3.1);
  EXPECT_TRUE(SentAlong(middle, bus->PassengerRouteMidDoor));
  // 1.5 + 10 = 11.5 s: the ten seconds count from the start of boarding, not from the last
  // passenger sent.
  RunUntil(opened + 11.45);
  EXPECT_FALSE(Shown("Canvas/CongratsPanel"));
  RunUntil(opened + 11.6);
  EXPECT_TRUE(Shown("Canvas/CongratsPanel"));
}

TEST_F(CabinDoors, InTheMissionsFinalAreaTheDropCutscenePlaysAndNobodyBoards) {
  PassengerAI& walker = MakePassenger("Walker");
  Handler().passenger = {&walker};
  Handler().missionPassCutSceneArea = true;
  Vehicle()->speed = 0.0f;
  const double opened = Now();
  Handler().Door();
  EXPECT_TRUE(bus->PassengerDropCutScene->activeSelf());
  RunUntil(opened + 9.9);
  EXPECT_FALSE(Shown("Canvas/CongratsPanel"));
  RunUntil(opened + 10.1);
  EXPECT_TRUE(Shown("Canvas/CongratsPanel"));
  // Well past the 3 s at which ordinary boarding would have sent the walker off.
  RunUntil(opened + 14.0);
  EXPECT_TRUE(Waiting(walker));
}
