// The tyre blast, the change spot and the jack on a small roadside scene: who sets them off, what
// a second pass does, how the jack takes presses in quick succession, and what the jack leaves
// behind when it is taken away mid-way down.

#include <string>
#include <vector>

#include "engine/physics/WheelCollider.h"
#include "game/world/activities/JackController.h"
#include "game/world/activities/RoadsideTestScene.h"
#include "game/world/activities/TireBlast.h"
#include "game/world/activities/TireFlatArea.h"
#include "packages/vehicle/VehicleWheel.h"

using activity_test::RoadsideWorld;
using game::RoadsideScreen;

namespace {

struct TyreWorld : RoadsideWorld {
  TyreWorld() {
    engine::GameObject& wheelObject = world().CreateObject("WheelFrontLeft", &busObject->transform());
    wheel = &wheelObject.AddComponent<vehicle::VehicleWheel>();
    vehicle->wheels.emplace_back(wheel);
    blast = &Make("Blast").AddComponent<game::TireBlast>();
    engine::GameObject& spot = Make("TyreSpot");
    zone = &spot.AddComponent<game::TireFlatArea>();
    zone->position = &world().CreateObject("ParkPose", &spot.transform());
    zone->position->transform().SetPosition({40, 0, 3});
    zone->ChangeTireUi = &Make("ChangeTireUi", false);
    zone->Cones = &Make("Cones", false);
    zone->Particle = &Make("Marker");
  }
  // A jack under the bus, lifting the front left wheel, with the level's lift slider.
  game::JackController& Jack(float speed = 4.0f) {
    engine::GameObject& sliderObject = Make("JackSlider");
    // The slider is handed to the level before the jack is switched on, so it is already there
    // when the jack starts.
    level->slider = &sliderObject.AddComponent<engine::Slider>();
    engine::GameObject& jackObject = world().CreateObject("Jack", &busObject->transform());
    // Held inactive while its wheel and speed are filled in; otherwise the component could start
    // without them.
    jackObject.SetActive(false);
    auto& jack = jackObject.AddComponent<game::JackController>();
    jack.frontLeft = wheel;
    jack.speed = speed;
    jackObject.SetActive(true);
    te.Frames(1);
    return jack;
  }

  vehicle::VehicleWheel* wheel = nullptr;
  game::TireBlast* blast = nullptr;
  game::TireFlatArea* zone = nullptr;
};

}  // namespace

TEST(TyreChange, OnlyThePlayersBusBurstsAndEachPassBurstsAgainWithTheMessageAndTheLoopingFlatSound) {
  struct Case {
    const char* name;
    bool player;
    int passes;
  };
  // The car case shows that the trigger looks at who drives in. The second pass of the bus shows
  // that a blast is not used up by its first.
  const Case cases[] = {{"a car drives through", false, 1}, {"the bus once", true, 1}, {"the bus twice", true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TyreWorld s;
    engine::BoxCollider& car = s.Car();
    for (int pass = 0; pass < c.passes; ++pass) {
      s.blast->OnTriggerEnter(c.player ? *s.busCollider : car);
      s.RunFor(3.0);
    }
    const int bursts = c.player ? c.passes : 0;
    // A flag cannot count, so two bursts look like one here; the instructions and the sounds below
    // tell them apart.
    EXPECT_EQ(s.wheel->deflated, bursts > 0);
    EXPECT_EQ(s.level->instructions.size(), static_cast<size_t>(bursts));
    for (const auto& [text, closes] : s.level->instructions) {
      EXPECT_EQ(text, game::TireBlast::kMessage);
      EXPECT_TRUE(closes);
    }
    EXPECT_EQ(s.Playing("TireFlat"), bursts) << "one looping flat-tyre sound per burst";
    // With no change spot on the way the wheel stays flat and the sound keeps looping.
    s.RunFor(60.0);
    EXPECT_EQ(s.wheel->deflated, bursts > 0);
    EXPECT_EQ(s.Playing("TireFlat"), bursts);
  }
}

TEST(TyreChange, TheSpotTakesTheBusOnceAndBringsUpTheToolsAfterTheCoverAndStopsTheFlatSound) {
  TyreWorld s;
  // Bursts the tyre first, so that a looping flat sound exists for the change spot to stop.
  s.blast->OnTriggerEnter(*s.busCollider);
  s.RunFor(3.0);
  ASSERT_EQ(s.Playing("TireFlat"), 1);
  s.zone->OnTriggerEnter(s.Car());
  EXPECT_FALSE(s.zone->oneTime) << "only the player's bus parks for the change";

  s.zone->OnTriggerEnter(*s.busCollider);
  EXPECT_TRUE(s.zone->oneTime);
  // Checked before any frame has run: the move, the freeze, the cones and the cover happen inside
  // the trigger call itself. The engine and the sound are checked a frame later.
  EXPECT_EQ(s.busObject->transform().position(), glm::vec3(40, 0, 3));
  EXPECT_EQ(s.body->constraints, engine::RigidbodyConstraints::FreezeAll);
  EXPECT_EQ(s.level->acceleratorReleases, 1);
  EXPECT_TRUE(s.zone->Cones->activeSelf());
  EXPECT_TRUE(s.level->Shown(RoadsideScreen::LoadingScrenPanel));
  EXPECT_FALSE(s.level->Shown(RoadsideScreen::GameplayPanel));
  s.te.Frames(1);
  EXPECT_FALSE(s.vehicle->engineRunning);
  EXPECT_EQ(s.Playing("TireFlat"), 0);
  s.RunFor(0.6);
  // The full freeze has been eased to a single axis by now, while the cover is still up.
  EXPECT_EQ(s.body->constraints, engine::RigidbodyConstraints::FreezePositionX);
  EXPECT_FALSE(s.zone->ChangeTireUi->activeSelf()) << "still behind the cover";
  s.RunFor(1.0);
  EXPECT_TRUE(s.zone->ChangeTireUi->activeSelf());
  EXPECT_FALSE(s.level->Shown(RoadsideScreen::LoadingScrenPanel));
  EXPECT_EQ(s.level->objective, game::TireFlatArea::kObjective);
  EXPECT_FALSE(s.zone->Particle->activeSelf());

  // Driving in again (the bus was put back a little, the cones hidden by hand) changes nothing.
  s.zone->Cones->SetActive(false);
  s.busObject->transform().SetPosition({30, 0, 3});
  // Counts showings instead of asking whether the cover is up, because a cover that came and went
  // within the wait would otherwise go unnoticed.
  const int covers = s.level->TimesShown(RoadsideScreen::LoadingScrenPanel);
  s.zone->OnTriggerEnter(*s.busCollider);
  // Longer than the roughly 1.6 s in which the first visit ran its course, so a delayed effect
  // would show too.
  s.RunFor(2.0);
  EXPECT_EQ(s.busObject->transform().position(), glm::vec3(30, 0, 3));
  EXPECT_FALSE(s.zone->Cones->activeSelf());
  EXPECT_EQ(s.level->TimesShown(RoadsideScreen::LoadingScrenPanel), covers);
}

TEST(TyreChange, PumpsInQuickSuccessionRaiseTheBusOnceAndTenPumpsLiftItAllTheWay) {
  struct Case {
    const char* name;
    std::vector<double> pressesAt;  // seconds after the first press
    int lifts;
  };
  const Case cases[] = {
      {"twice within a second", {0.0, 0.5}, 1},
      {"twice, a second and a bit apart", {0.0, 1.05}, 2},
      {"three quick, then one after the lockout", {0.0, 0.3, 0.9, 1.2}, 2},
      {"eleven, each after the lockout: the eleventh is past the top",
       {0, 1.1, 2.2, 3.3, 4.4, 5.5, 6.6, 7.7, 8.8, 9.9, 11},
       10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TyreWorld s;
    game::JackController& jack = s.Jack();
    const float suspension = s.wheel->suspensionDistance;
    const double start = s.Now();
    for (double at : c.pressesAt) {
      // Waits until a fixed time counted from the start, so small overruns of single waits do not
      // add up over eleven presses.
      s.RunFor(start + at - s.Now());
      jack.MoveJackHandle();
    }
    // One accepted pump adds 0.03 to the suspension and 0.1 to v. Two give 0.06 and 0.2; ten give
    // 0.3 and 1.0, and the eleventh press must add nothing.
    EXPECT_NEAR(s.wheel->suspensionDistance, suspension + 0.03f * static_cast<float>(c.lifts), 1e-4f);
    EXPECT_NEAR(jack.v, 0.1f * static_cast<float>(c.lifts), 1e-4f);
    s.RunFor(8.0);
    EXPECT_EQ(jack.stopMovement, c.lifts == 10) << "lifted all the way only after ten pumps";
    EXPECT_EQ(s.level->Shown(RoadsideScreen::DrillBtn), c.lifts == 10);
  }
}

TEST(TyreChange, TheJackTakenAwayMidWayDownSetsTheWheelBackOnItsOwnSuspension) {
  struct Case {
    const char* name;
    float speed;
    double hiddenAfter;  // seconds of lowering before the change's end hides the jack
  };
  const Case cases[] = {
      {"hidden 2 s into a slow lowering", 4.0f, 2.0},
      {"hidden at once", 4.0f, 0.0},
      {"a quick jack that is down before the end", 60.0f, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TyreWorld s;
    game::JackController& jack = s.Jack(c.speed);
    const float suspension = s.wheel->suspensionDistance;
    for (int pump = 0; pump < 10; ++pump) {
      jack.MoveJackHandle();
      // Just over the one-second lockout, so none of the ten pumps is swallowed.
      s.RunFor(1.05);
    }
    // Makes sure there is a full lift to undo; without it the final check could pass on a wheel
    // that was never raised.
    ASSERT_NEAR(s.wheel->suspensionDistance, suspension + 0.3f, 1e-4f);
    jack.LowerJack();
    s.RunFor(c.hiddenAfter);
    // Hiding the jack has to finish what the lowering left undone. With a wait of 0 s, no time at
    // all has passed since LowerJack, so the full 0.3 is still to be taken off.
    jack.gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(s.wheel->suspensionDistance, suspension) << "no lift left on the s.wheel";
    // The lowering flag and v must be cleared as well, so that no half-done lowering is left in
    // the jack's state.
    EXPECT_FALSE(jack.movetoOrginalPosition);
    EXPECT_EQ(jack.v, 0.0f);
  }
}
