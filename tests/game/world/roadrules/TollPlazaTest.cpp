// A toll lane, its booths and the barrier's animation on a small road scene: who lifts the barrier
// and when it comes down, what a paid and a free lane ask of the bus, and that once through the
// bus is never asked again.

#include <string>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Transform.h"
#include "game/world/roadrules/CityToolBoth.h"
#include "game/world/roadrules/RoadRulesAnimations.h"
#include "game/world/roadrules/RoadRulesTestScene.h"
#include "game/world/roadrules/ToolBoth.h"
#include "game/world/roadrules/ToolPlaza.h"
#include "packages/traffic/TrafficStopLine.h"

using game::RoadRulesScreen;
using roadrules_test::RoadWorld;

namespace {

// Compared as a whole with the recorded instructions, so it must match the lane's own text
// exactly.
constexpr const char* kSlowDown = "PLEASE SLOW DOWN ON TOOL PLAZA";

// One lane with a barrier, a marker and a stop line for the traffic; `paid` decides whether the
// bus has to pay. The lane drives the animator, and the tests read the boom's real angle from the
// child object.
struct Plaza : RoadWorld {
  explicit Plaza(bool paid) {
    engine::GameObject& barrierObject = Make("Barrier");
    boom = &Make("Boom").transform();
    boom->SetParent(&barrierObject.transform(), false);
    anim = &barrierObject.AddComponent<engine::Animator>();
    anim->controller = te->assets().animations().FindController(game::RoadRulesAnimations::kTollBarrier);
    marker = &Make("Marker");
    line = &Make("StopLine").AddComponent<traffic::TrafficStopLine>();
    // Closed from the start, so that a lane opening it, for the bus or for a car, can be told from
    // one that leaves it alone.
    line->Close();
    plaza = &Make("Lane").AddComponent<game::ToolPlaza>();
    plaza->anim = anim;
    plaza->PaidPlaza = paid;
    plaza->particles = {marker};
    plaza->stopLine = line;
    te.Frames(1);
  }
  // The boom's angle up from across the lane, after the animation has had `seconds`.
  float BoomAfter(double seconds) {
    // This moves game time on for the whole scene, so successive calls add up.
    RunFor(seconds);
    return boom->localEulerAngles().z;
  }
  // Counts from the start of the scene and is not reset, so a 1 that stays 1 after a second visit
  // means nothing more was said.
  int Said(const std::string& text) {
    return static_cast<int>(std::count(level->instructions.begin(), level->instructions.end(), text));
  }

  engine::Transform* boom = nullptr;
  engine::Animator* anim = nullptr;
  engine::GameObject* marker = nullptr;
  traffic::TrafficStopLine* line = nullptr;
  game::ToolPlaza* plaza = nullptr;
};

}  // namespace

// The paid lane asks again in each step because nothing has settled it, while the free lane
// settles itself in the first step by setting `oneTime`. The three steps show both: the panel
// comes back each time, or the text stays at one.
TEST(TollLane, APaidLaneAsksEveryStepUntilPaidAndAFreeOneLetsTheBusThroughOnce) {
  for (bool paid : {true, false}) {
    SCOPED_TRACE(paid ? "paid" : "free");
    Plaza s(paid);
    s.Moving(40.0f);
    s.plaza->OnTriggerEnter(*s.busCollider);
    EXPECT_FLOAT_EQ(glm::length(s.body->velocity()), 0.0f) << "stopped dead on entry";
    for (int step = 0; step < 3; ++step) {
      s.level->shown[RoadRulesScreen::ToolPlazaPanel] = false;  // the panel's button hid it
      s.plaza->OnTriggerStay(*s.busCollider);
      EXPECT_EQ(s.level->Shown(RoadRulesScreen::ToolPlazaPanel), paid) << step;
    }
    EXPECT_EQ(s.plaza->oneTime, !paid);
    EXPECT_EQ(s.Said(kSlowDown), paid ? 0 : 1) << "a free lane says it once, in the first step";
    // The paid lane reports itself to the level as the one to be paid; a free lane leaves that
    // empty.
    EXPECT_EQ(s.level->plaza, paid ? s.plaza : nullptr);
    EXPECT_EQ(s.marker->activeSelf(), paid);
    EXPECT_EQ(s.line->closed, paid);
  }
}

// Goes through a whole visit in order: wait, pay, drive off, return. The paid lane gives its
// slow-down text on payment, not on entry, so the count becomes 1 here and must still be 1 after
// the return.
TEST(TollLane, PayingLiftsTheBarrierLeavingLowersItAndComingBackAsksNothing) {
  Plaza s(true);
  s.plaza->OnTriggerEnter(*s.busCollider);
  s.plaza->OnTriggerStay(*s.busCollider);
  // The boom has not moved yet, so the margin is tight. After a swing, half a degree is allowed.
  EXPECT_NEAR(s.BoomAfter(0.5), 0.0f, 1e-3f) << "down until paid";
  s.ClearLastEffect();
  s.plaza->ToolPlazaPaid();
  EXPECT_EQ(s.LastEffect(), "CurrencyItemPurchase");
  EXPECT_EQ(s.Said(kSlowDown), 1);
  EXPECT_FALSE(s.marker->activeSelf());
  EXPECT_FALSE(s.line->closed);
  // 1.5 s is enough for the boom to finish its swing, both here and on the way down.
  EXPECT_NEAR(s.BoomAfter(1.5), game::RoadRulesAnimations::kRaisedAngle, 0.5f);
  s.plaza->OnTriggerExit(*s.busCollider);
  EXPECT_TRUE(s.line->closed);
  EXPECT_NEAR(s.BoomAfter(1.5), 0.0f, 0.5f) << "down behind the bus";
  // Forgets the panel shown before payment, so the check below sees only what the second visit
  // asks for.
  s.level->shown.clear();
  s.plaza->OnTriggerEnter(*s.busCollider);
  s.plaza->OnTriggerStay(*s.busCollider);
  EXPECT_FALSE(s.level->Shown(RoadRulesScreen::ToolPlazaPanel));
  EXPECT_EQ(s.Said(kSlowDown), 1);
}

// A car ahead may pass without settling the lane for the bus. The barrier goes up for the car and
// down when it leaves, yet `oneTime` stays false and the bus is asked again.
TEST(TollLane, TrafficAheadLiftsTheBarrierAndItComesDownWhenTheCarLeavesWhileTheBusStillWaits) {
  Plaza s(true);
  engine::BoxCollider& car = s.Car();
  s.plaza->OnTriggerEnter(*s.busCollider);
  s.plaza->OnTriggerStay(car);
  // The bus stays in the zone in the same step as the car. Its unpaid wait must not bring the
  // barrier down on the car.
  s.plaza->OnTriggerStay(*s.busCollider);
  EXPECT_TRUE(s.anim->GetBool("Open"));
  EXPECT_FALSE(s.line->closed) << "the car may drive on";
  EXPECT_NEAR(s.BoomAfter(1.5), game::RoadRulesAnimations::kRaisedAngle, 0.5f);
  s.plaza->OnTriggerExit(car);
  EXPECT_TRUE(s.anim->GetBool("Close"));
  EXPECT_TRUE(s.line->closed);
  EXPECT_FALSE(s.plaza->oneTime) << "the bus has still to pay";
  s.plaza->OnTriggerStay(*s.busCollider);
  EXPECT_TRUE(s.level->Shown(RoadRulesScreen::ToolPlazaPanel));
}

// Two kinds of booth with the same rule: the car changes nothing, the bus opens on entry and
// closes on exit. No frames are run, so the boom is judged by the animator's "Open" flag and not
// by its angle.
TEST(TollBooths, TheBoomAndTheParkingMarkerFollowTheBusBesideTheBooth) {
  RoadWorld s;
  engine::GameObject& stickObject = s.Make("Stick");
  auto& stick = stickObject.AddComponent<engine::Animator>();
  stick.controller = s.te->assets().animations().FindController(game::RoadRulesAnimations::kBoothBoom);
  auto& booth = s.Make("Booth").AddComponent<game::ToolBoth>();
  booth.stick = &stick;
  engine::GameObject& parking = s.Make("Parking", false);
  // Starts visible, unlike the parking marker. Entry swaps the two, but exit hides the marker
  // without bringing the sign back.
  engine::GameObject& sign = s.Make("Sign");
  auto& city = s.Make("CityBooth").AddComponent<game::CityToolBoth>();
  city.parkingPoint = &parking;
  city.sprite = &sign;

  booth.OnTriggerEnter(s.Car());
  city.OnTriggerEnter(s.Car());
  EXPECT_FALSE(stick.GetBool("Open"));
  EXPECT_FALSE(parking.activeSelf());
  booth.OnTriggerEnter(*s.busCollider);
  city.OnTriggerEnter(*s.busCollider);
  EXPECT_TRUE(stick.GetBool("Open"));
  EXPECT_TRUE(parking.activeSelf());
  EXPECT_FALSE(sign.activeSelf());
  booth.OnTriggerExit(*s.busCollider);
  city.OnTriggerExit(*s.busCollider);
  EXPECT_FALSE(stick.GetBool("Open"));
  EXPECT_FALSE(parking.activeSelf());
  EXPECT_FALSE(sign.activeSelf()) << "the sign stays hidden";
}
