// The crane's controls: what each held control moves and where it stops, the highlight of the
// part being moved, the feet's release events, the reset, the camera swap, and the finish that
// hands the road back.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/activities/CraneTestScene.h"

using crane_test::CraneYard;
using game::CraneScreen;

namespace {

// Drives a crane in a freshly built yard and reads the outcome from local positions and angles,
// part materials, event counts and the level's recorded state. Controls go by number: 1 and 2 turn
// the body, 3 and 4 work the boom, 5 and 6 the sections, 7 and 8 the feet, 9 and 10 the rope.
// Movement needs Inititate, then startOperating, then physics steps. A new startOperating takes
// over from the control held before it, while stopOperating and resetCrane let go. Local
// coordinates keep a section's slide apart from the boom's angle and the body's turn.
float LocalX(const engine::Ref<engine::GameObject>& o) { return o->transform().localPosition().x; }
float LocalY(const engine::Ref<engine::GameObject>& o) { return o->transform().localPosition().y; }
float Yaw(const engine::Ref<engine::GameObject>& o) {
  float y = o->transform().localEulerAngles().y;
  // Folds the angle into a signed range so that turns either way compare directly: 320 becomes
  // -40, while 180 stays 180.
  return y > 180.0f ? y - 360.0f : y;
}

}  // namespace

TEST(MobileCraneController, EachHeldControlMovesItsPartAtItsRateAndStopsWithinOneStepOfItsLimit) {
  struct Case {
    const char* name;
    int control;
    // Takes the yard as an argument and captures nothing, because the loop builds a new yard for
    // each case after this table exists.
    std::function<float(CraneYard&)> read;
    // The limit itself. The hold is long enough to get there: the boom climbs from 10 to 60
    // degrees at 6 degrees a second in about 8.3 of the 20 seconds.
    float expectedAfter;  // after 1000 steps (20 s) held
    float tolerance;      // the one step a part may pass its limit by
  };
  const Case cases[] = {
      {"boom up to 60 degrees", 3, [](CraneYard& y) { return y.crane->boomAngle(); }, 60.0f, 6.0f * 0.02f},
      {"boom down to 6 degrees", 4, [](CraneYard& y) { return y.crane->boomAngle(); }, 6.0f, 6.0f * 0.02f},
      {"second section out", 5, [](CraneYard& y) { return LocalX(y.crane->arm2); }, 11.53f, 0.05f},
      {"third section out", 5, [](CraneYard& y) { return LocalX(y.crane->arm3); }, 7.66f, 0.05f},
      {"last section out", 5, [](CraneYard& y) { return LocalX(y.crane->arm4); }, 7.0f, 0.05f},
      {"second section in", 6, [](CraneYard& y) { return LocalX(y.crane->arm2); }, 4.61f, 0.05f},
      {"third section in", 6, [](CraneYard& y) { return LocalX(y.crane->arm3); }, 0.66f, 0.05f},
      {"last section in", 6, [](CraneYard& y) { return LocalX(y.crane->arm4); }, 0.51f, 0.05f},
      {"feet down", 7, [](CraneYard& y) { return LocalY(y.crane->feet1); }, 0.08f, 0.01f},
      {"feet up", 8, [](CraneYard& y) { return LocalY(y.crane->feet1); }, 0.5f, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CraneYard yard;
    yard.crane->Inititate();
    yard.crane->startOperating(c.control);
    yard.Steps(1000);
    const float value = c.read(yard);
    // Odd controls 3 and 5 raise the value they are read by. Control 7 is odd too but lowers the
    // feet, so it is left out here, and its even partner 8 is added back in the next condition.
    const bool upward = c.control % 2 == 1 && c.control != 7;
    if (upward || c.control == 8) {
      // The part must have reached its limit, not merely come near it. With the tolerance check
      // below, this confines the value to the stretch between the limit and one step beyond it.
      EXPECT_GE(value, c.expectedAfter - 1e-4f);
    } else {
      EXPECT_LE(value, c.expectedAfter + 1e-4f);
    }
    EXPECT_NEAR(value, c.expectedAfter, c.tolerance + 1e-4f);
    // The table reads feet1 alone, so this covers feet2, and it also runs for the boom and section
    // cases.
    EXPECT_NEAR(LocalY(yard.crane->feet1), LocalY(yard.crane->feet2), 1e-5f) << "the feet move together";
  }
}

TEST(MobileCraneController, TurningHasNoLimitAndRunsAtTheTurningRateEitherWay) {
  for (int control : {1, 2}) {
    CraneYard yard;
    yard.crane->Inititate();
    yard.crane->startOperating(control);
    yard.Steps(100);  // 2 s at 20 degrees a second
    // 100 steps of 0.02 s are 2 s, and at 20 degrees a second that makes 40 degrees. Control 1
    // turns towards negative yaw, control 2 towards positive.
    EXPECT_NEAR(Yaw(yard.crane->body), control == 1 ? -40.0f : 40.0f, 0.1f);
    yard.crane->stopOperating();
    yard.Steps(50);
    EXPECT_NEAR(Yaw(yard.crane->body), control == 1 ? -40.0f : 40.0f, 0.1f) << "letting go stops it";
  }
}

TEST(MobileCraneController, ExtendingSlidesAllSectionsAlikeUntilEachMeetsItsOwnLimit) {
  CraneYard yard;
  yard.crane->Inititate();
  // Starting places are 5, 1 and 1, so the distances to the outer limits of 11.53, 7.66 and 7.0
  // are 6.53, 6.66 and 6.0. The sections share one speed, and these unequal distances alone decide
  // who stops first.
  const float x2 = LocalX(yard.crane->arm2), x3 = LocalX(yard.crane->arm3), x4 = LocalX(yard.crane->arm4);
  yard.crane->startOperating(5);
  yard.Steps(10);
  for (float moved : {LocalX(yard.crane->arm2) - x2, LocalX(yard.crane->arm3) - x3, LocalX(yard.crane->arm4) - x4})
    EXPECT_NEAR(moved, 10 * 0.05f, 1e-4f);
  // Brings the total to 125 steps, or 6.25 m of slide. That is past arm4's 6.0 m but short of the
  // other two, which stand near 11.25 and 7.25.
  yard.Steps(115);
  EXPECT_NEAR(LocalX(yard.crane->arm4), 7.0f, 0.05f) << "the shortest travel stops first";
  EXPECT_LT(LocalX(yard.crane->arm2), 11.53f) << "while the others go on";
  EXPECT_LT(LocalX(yard.crane->arm3), 7.66f);
  // At 155 steps a free section would have gone 7.75 m, more than the longest travel of 6.66 m, so
  // by now the remaining two must have stopped as well.
  yard.Steps(30);
  EXPECT_NEAR(LocalX(yard.crane->arm2), 11.53f, 0.05f);
  EXPECT_NEAR(LocalX(yard.crane->arm3), 7.66f, 0.05f);
}

TEST(MobileCraneController, NothingMovesBeforeTheCraneIsInitiatedThoughTheControlHighlights) {
  CraneYard yard;
  yard.crane->startOperating(3);
  yard.Steps(50);
  // 10 degrees is where the boom starts. Had the control worked, 50 steps at 6 degrees a second
  // would have brought it to 16.
  EXPECT_NEAR(yard.crane->boomAngle(), 10.0f, 1e-3f);
  EXPECT_EQ(yard.MaterialOf(yard.crane->arm1), yard.highlight);
  EXPECT_TRUE(yard.crane->controlHeld());
}

TEST(MobileCraneController, ASecondControlRestoresTheFirstPartBeforeHighlightingItsOwn) {
  CraneYard yard;
  yard.crane->Inititate();
  yard.crane->startOperating(1);
  EXPECT_EQ(yard.MaterialOf(yard.crane->body), yard.highlight);
  // Switches straight from the turn to the feet with no stopOperating between, so startOperating
  // itself has to give the body its own material back.
  yard.crane->startOperating(7);
  EXPECT_EQ(yard.MaterialOf(yard.crane->body), yard.partMaterial);
  EXPECT_EQ(yard.MaterialOf(yard.crane->feet1), yard.highlight);
  EXPECT_EQ(yard.MaterialOf(yard.crane->feet2), yard.highlight) << "both feet wear it";
  EXPECT_EQ(yard.crane->heldControl(), 7);
  yard.crane->stopOperating();
  EXPECT_EQ(yard.MaterialOf(yard.crane->feet1), yard.partMaterial);
  EXPECT_EQ(yard.MaterialOf(yard.crane->feet2), yard.partMaterial);
  yard.crane->startOperating(9);
  for (const auto* part : {&yard.crane->body, &yard.crane->arm1, &yard.crane->arm4, &yard.crane->feet1})
    EXPECT_EQ(yard.MaterialOf(*part), yard.partMaterial) << "the rope highlights nothing";
  // Read while no part wears the highlight, so the outline width has to be on the material itself.
  EXPECT_FLOAT_EQ(yard.highlight->GetFloat("_Outline"), 0.05f);
}

TEST(MobileCraneController, ReleasingTheFeetControlsCallsTheirEventsByTheFeetsHeight) {
  struct Case {
    const char* name;
    int control;
    float feetAt;
    bool feetUp;
    bool feetDown;
  };
  // The height matters for the up event alone: 0.45 fires it and exactly 0.4 does not, so the
  // threshold is not inclusive at 0.4. The down event comes at either height, and releasing a turn
  // calls neither.
  const Case cases[] = {
      {"up, let go at 0.45", 8, 0.45f, true, false}, {"up, let go at 0.4", 8, 0.4f, false, false},
      {"up, let go at 0.2", 8, 0.2f, false, false},  {"down, let go high", 7, 0.45f, false, true},
      {"down, let go low", 7, 0.1f, false, true},    {"a turn", 1, 0.45f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CraneYard yard;
    int ups = 0, downs = 0;
    yard.crane->onFeetUp.AddListener([&] { ++ups; });
    yard.crane->onFeetDown.AddListener([&] { ++downs; });
    yard.crane->startOperating(c.control);  // not initiated: the feet stay where they are put
    // Only feet1 is placed. The cases for control 8 differ in nothing else, so it is this foot's
    // height that decides the event.
    yard.crane->feet1->transform().SetLocalPosition({0, c.feetAt, 1});
    yard.crane->stopOperating();
    EXPECT_EQ(ups, c.feetUp ? 1 : 0);
    EXPECT_EQ(downs, c.feetDown ? 1 : 0);
    EXPECT_FALSE(yard.crane->controlHeld());
  }
}

TEST(MobileCraneController, ResetBringsTheBoomDownAndTheSectionsInButLeavesTheTurnAndTheFeet) {
  CraneYard yard;
  yard.crane->Inititate();
  // Each later startOperating replaces the one before, so the moves follow one another. 100 steps
  // slide the sections 5 m, 200 raise the boom by 24 degrees to 34, and 50 turn the body by 20,
  // which leaves the reset real work on the boom and the sections.
  yard.crane->startOperating(5);
  yard.Steps(100);
  yard.crane->startOperating(3);
  yard.Steps(200);
  yard.crane->startOperating(2);
  yard.Steps(50);
  const float yaw = Yaw(yard.crane->body);
  yard.crane->resetCrane();
  // The reset must let go of the turn control. If it stayed in force, the body would go on turning
  // during the 20 s below and the yaw check would fail.
  EXPECT_FALSE(yard.crane->controlHeld());
  yard.RunFor(20.0);
  EXPECT_NEAR(yard.crane->boomAngle(), 6.0f, 0.15f);
  EXPECT_NEAR(LocalX(yard.crane->arm2), 4.61f, 0.06f);
  EXPECT_NEAR(LocalX(yard.crane->arm3), 0.66f, 0.06f);
  EXPECT_NEAR(LocalX(yard.crane->arm4), 0.51f, 0.06f);
  EXPECT_NEAR(Yaw(yard.crane->body), yaw, 1e-3f);
  // 0.3 is the height the feet started at; no feet control was used.
  EXPECT_NEAR(LocalY(yard.crane->feet1), 0.3f, 1e-5f);
}

TEST(MobileCraneController, ResetOfACraneWithinItsLimitsEndsAfterTwoFramesMovingNothing) {
  CraneYard yard;
  // Places the boom and the sections below the inner limits of 6, 4.61, 0.66 and 0.51, so the
  // reset has nothing to bring back.
  yard.crane->arm1->transform().SetLocalEulerAngles({0, 0, 4});
  yard.crane->arm2->transform().SetLocalPosition({4, 0, 0});
  yard.crane->arm3->transform().SetLocalPosition({0.5f, 0, 0});
  yard.crane->arm4->transform().SetLocalPosition({0.5f, 0, 0});
  int routines = 0;
  yard.crane->resetCrane();
  // Counted after the reset has started its routine. Later checks compare with this figure rather
  // than with zero, so other routines in the world do no harm.
  routines = static_cast<int>(yard.world().routines().count());
  EXPECT_GE(routines, 1);
  yard.te.Frames(1);
  EXPECT_EQ(static_cast<int>(yard.world().routines().count()), routines) << "the first frame finds everything done";
  yard.te.Frames(1);
  EXPECT_EQ(static_cast<int>(yard.world().routines().count()), routines - 1) << "and the routine ends on the next";
  // 4 degrees stays 4: the reset lowers a boom that is too high but does not lift one to the limit
  // of 6.
  EXPECT_NEAR(yard.crane->boomAngle(), 4.0f, 1e-3f);
  EXPECT_FLOAT_EQ(LocalX(yard.crane->arm2), 4.0f);
}

TEST(MobileCraneController, SwappingCamerasShowsTheZoomButtonsOnlyWithTheFirstAndSkipsAMissingOne) {
  CraneYard yard;
  engine::GameObject& first = yard.world().CreateObject("CamA");
  engine::GameObject& second = yard.world().CreateObject("CamB");
  second.SetActive(false);
  engine::GameObject& zoom = yard.world().CreateObject("ZoomIn");
  yard.crane->Cameras = {&first, &second};
  // The empty entry comes first, so the loop over the buttons has to get past it to reach the real
  // one.
  yard.crane->zoombtns = {nullptr, &zoom};
  yard.crane->ChangingCameras();
  EXPECT_FALSE(first.activeSelf());
  EXPECT_TRUE(second.activeSelf());
  EXPECT_FALSE(zoom.activeSelf());
  yard.crane->ChangingCameras();
  EXPECT_TRUE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
  EXPECT_TRUE(zoom.activeSelf());
}

TEST(MobileCraneController, FinishingWaitsTwoSecondsThenPutsTheCraneAwayAndGivesTheRoadBack) {
  CraneYard yard;
  engine::GameObject& traffic = yard.world().CreateObject("TrafficHolder");
  // Hidden before the finish, so the search has to find an inactive object. The armed flag and the
  // gameplay panel are likewise set opposite to what the finish should leave.
  traffic.SetActive(false);
  yard.level->armed = true;
  yard.level->shown[CraneScreen::GameplayPanel] = false;
  yard.crane->LevelFinshed();
  yard.RunFor(1.9);
  EXPECT_TRUE(yard.craneObject->activeSelf());
  EXPECT_TRUE(yard.level->armed);
  EXPECT_FALSE(traffic.activeSelf());
  // Takes the total from 1.9 s to 2.1 s, across the two-second mark.
  yard.RunFor(0.2);
  EXPECT_FALSE(yard.craneObject->activeSelf());
  EXPECT_EQ(yard.level->objective, "ROUTE HAS BEEN CLEARED YOU CAN MOVE AHEAD");
  for (CraneScreen s :
       {CraneScreen::VehicleCamera, CraneScreen::ObjectivePanel, CraneScreen::GameplayPanel, CraneScreen::WheelInput})
    EXPECT_TRUE(yard.level->Shown(s)) << static_cast<int>(s);
  EXPECT_FALSE(yard.level->armed);
  EXPECT_FALSE(yard.level->busHeld);
  EXPECT_TRUE(traffic.activeSelf()) << "the hidden traffic is found and shown again";
}

TEST(MobileCraneController, TheRopeControlsPayOutAndHaulInAtTwoMetresASecond) {
  CraneYard yard;
  yard.HangHook({0, 12, 0}, 4.0f);
  yard.crane->Start();  // finds the rope that came after it
  yard.crane->Inititate();
  yard.crane->startOperating(9);
  // 50 steps are 1 s, which pays out 2 m: 4 becomes 6. The 100 steps of hauling below take 4 m
  // back and leave 2.
  yard.Steps(50);
  auto* rope = yard.world().FindObjectOfType<rope::RopeSimulation>();
  EXPECT_NEAR(rope->ropeLength, 6.0f, 1e-3f);
  EXPECT_NEAR(rope->appliedLength(), 6.0f, 1e-3f) << "each step re-applies the length";
  yard.crane->startOperating(10);
  yard.Steps(100);
  EXPECT_NEAR(rope->ropeLength, 2.0f, 1e-3f);
  yard.crane->stopOperating();
  // Gives the hook time to settle. It hangs from a height of 12, so its drop below that point
  // should come to about the rope's 2 m.
  yard.RunFor(5.0);
  EXPECT_NEAR(12.0f - yard.crane->hook->transform().position().y, 2.0f, 0.2f);
}

TEST(MobileCraneController, WithTheDefaultSlideEachSectionJumpsOneStepPastItsForwardLimitAndStops) {
  CraneYard yard;
  yard.crane->arm4AddForceValue = 10.0f;  // the component's own default: metres per physics step
  yard.crane->Inititate();
  yard.crane->startOperating(5);
  // The limit is tested before a move and the move is not cut short. From 5, 1 and 1, a 10 m step
  // therefore lands on 15, 11 and 11, beyond the limits of 11.53, 7.66 and 7.0.
  yard.Steps(1);
  EXPECT_FLOAT_EQ(LocalX(yard.crane->arm2), 15.0f);
  EXPECT_FLOAT_EQ(LocalX(yard.crane->arm3), 11.0f);
  EXPECT_FLOAT_EQ(LocalX(yard.crane->arm4), 11.0f);
  yard.Steps(5);
  EXPECT_FLOAT_EQ(LocalX(yard.crane->arm2), 15.0f) << "each is past its limit after one step and moves no more";
  EXPECT_FLOAT_EQ(LocalX(yard.crane->arm3), 11.0f);
  EXPECT_FLOAT_EQ(LocalX(yard.crane->arm4), 11.0f);
}
