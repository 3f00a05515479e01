// The pre-departure inspection, the activity areas, the activity stops and the arrival triggers on
// a small roadside scene: which flags win and what each stop opens (the fuel panel, or the bay
// handed to the level's wash button), which stops never react, how long a checklist of n items
// takes, and what an arrival trigger does at an intermediate stop, at the last stop and for a car.

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/world/activities/Active.h"
#include "game/world/activities/ActivityArea.h"
#include "game/world/activities/ActivityStop.h"
#include "game/world/activities/RoadsideTestScene.h"
#include "game/world/activities/VehcileInspectionCheckList.h"
#include "game/world/activities/WashStation.h"
#include "game/world/activities/WashSystem.h"

using activity_test::RoadsideWorld;
using game::RoadsideFlag;
using game::RoadsideScreen;

// Feeds the bus's collider or a car's straight into the trigger handlers and checks what the level
// recorded: flags, screens, instructions and camera switches, along with the state of the bus.
// Stops, checklists and arrivals get a new RoadsideWorld for each case, so nothing recorded in one
// case reaches the next; the area test keeps one world because its steps build on each other. The
// checklist is the timed part, stepped frame by frame against the scene's clock.
TEST(ActivityStop, TheFirstMatchingFlagDecidesWhatOpensAndOnlyAStopThatReactedGoes) {
  enum class Reacts { Fuel, Wash, Never };
  struct Case {
    const char* name;
    bool fuel, police, rest, wash, player;
    Reacts reacts;
    bool washLogic = true;  // the level has the wash button's logic (WashSystem)
  };
  // Order of precedence is what the mixed cases pin down. Fuel wins over wash, and police also
  // wins over wash although it opens nothing itself, so a stop with both flags stays silent.
  const Case cases[] = {
      {"a fuel stop", true, false, false, false, true, Reacts::Fuel},
      {"fuel and wash: a fuel stop", true, false, false, true, true, Reacts::Fuel},
      {"a wash bay", false, false, false, true, true, Reacts::Wash},
      {"a police stop, even with wash set", false, true, false, true, true, Reacts::Never},
      {"a rest area", false, false, true, false, true, Reacts::Never},
      {"no flag", false, false, false, false, true, Reacts::Never},
      {"a car at a fuel stop", true, false, false, false, false, Reacts::Never},
      {"a wash bay in a level without wash logic", false, false, false, true, true, Reacts::Wash, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoadsideWorld s;
    engine::GameObject& stopObject = s.Make("Stop");
    auto& box = stopObject.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    auto& stop = stopObject.AddComponent<game::ActivityStop>();
    stop.FuelArea = c.fuel;
    stop.PoliceStop = c.police;
    stop.RestArea = c.rest;
    stop.BusWash = c.wash;
    // Pose and bay are filled in for every case, so a stop that wrongly acts as a wash bay would
    // move the bus or hand over the bay and be noticed.
    stop.pos = &s.Make("WashPose");
    stop.pos->transform().SetPosition({12, 0, -4});
    auto& bay = s.Make("Bay").AddComponent<game::WashStation>();
    stop.station = &bay.gameObject();
    // Stays null for the level without wash logic, where the stop must still hold the bus and give
    // its instruction.
    game::WashSystem* button = c.washLogic ? &s.level->gameObject().AddComponent<game::WashSystem>() : nullptr;
    // The bus arrives moving, so a zero velocity later shows that the stop halted it.
    s.body->SetVelocity({0, 0, 8});
    engine::BoxCollider& car = s.Car();
    // Driven through twice; a deactivated stop gets no more trigger calls from the physics.
    for (int pass = 0; pass < 2; ++pass)
      if (stopObject.activeSelf()) stop.OnTriggerEnter(c.player ? *s.busCollider : car);

    const bool reacted = c.reacts != Reacts::Never;
    EXPECT_EQ(stopObject.activeSelf(), !reacted) << "a stop that reacted deactivates itself";
    EXPECT_EQ(s.body->isKinematic, reacted);
    EXPECT_EQ(s.vehicle->engineRunning, !reacted);
    if (reacted) EXPECT_EQ(s.body->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(s.level->Shown(RoadsideScreen::FuelStationPanel), c.reacts == Reacts::Fuel);
    // Only the fuel stop switches off its collider as well; a wash stop keeps its box enabled and
    // is silenced by its inactive object alone.
    EXPECT_EQ(box.enabled(), c.reacts != Reacts::Fuel);
    EXPECT_EQ(s.level->Flag(RoadsideFlag::CarWashArea), c.reacts == Reacts::Wash);
    EXPECT_EQ(s.level->objective, c.reacts == Reacts::Wash ? game::ActivityStop::kWashObjective : "");
    if (c.reacts == Reacts::Wash) {
      // Asserted rather than expected, because the next lines index the first entry.
      ASSERT_EQ(s.level->instructions.size(), 1u);
      EXPECT_EQ(s.level->instructions[0].first, game::ActivityStop::kWashInstruction);
      EXPECT_FALSE(s.level->instructions[0].second) << "stays up until the wash";
      EXPECT_EQ(s.busObject->transform().position(), glm::vec3(12, 0, -4));
    } else {
      EXPECT_TRUE(s.level->instructions.empty());
    }
    // Opening a stop must not bring up the driving screen, even for a moment, so the count of
    // showings is checked and not just the final state.
    EXPECT_EQ(s.level->TimesShown(RoadsideScreen::GameplayPanel), 0);
    if (reacted) EXPECT_FALSE(s.level->Shown(RoadsideScreen::WheelInput));
    EXPECT_EQ(s.vehicle->canControl, !reacted) << "the engine goes off with the driver's controls";
    // Without the button there is no handover to check and nothing to press, so the case ends
    // here.
    if (button == nullptr) continue;
    EXPECT_EQ(button->Station.Get(), c.reacts == Reacts::Wash ? &bay : nullptr) << "only a wash bay hands over its bay";
    // The player holds the wash button a second: only a bay handed over moves its gantry.
    button->Wash();
    // The gantry moves with the time the button is held, so one second gives one times
    // kTravelPerSecond.
    s.RunFor(1.0);
    button->Up();
    if (c.reacts == Reacts::Wash) {
      EXPECT_NEAR(bay.currentValue, game::WashStation::kTravelPerSecond, 0.01f);
    } else {
      // Pressing the button with no bay handed over must do nothing, so the value is compared
      // exactly with zero.
      EXPECT_EQ(bay.currentValue, 0.0f);
    }
  }
}

TEST(ActivityArea, TheFlagFollowsThePlayersBusInAndOutAndIgnoresOthers) {
  RoadsideWorld s;
  auto& area = s.Make("Area").AddComponent<game::ActivityArea>();
  engine::BoxCollider& car = s.Car();
  // The third step is the telling one: a car leaves while the bus is still inside, and the flag
  // has to stay set.
  const struct {
    const char* step;
    bool enter, player, flag;
  } steps[] = {
      {"a car drives in", true, false, false},  {"the bus drives in", true, true, true},
      {"the car leaves", false, false, true},   {"the bus leaves", false, true, false},
      {"the bus comes back", true, true, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    engine::Collider& who = step.player ? static_cast<engine::Collider&>(*s.busCollider) : car;
    if (step.enter) {
      area.OnTriggerEnter(who);
    } else {
      area.OnTriggerExit(who);
    }
    EXPECT_EQ(s.level->Flag(RoadsideFlag::ActivityArea), step.flag);
  }
}

TEST(VehicleInspection, ChecksEachItemHalfASecondApartAndFinishesTwoSecondsPlusHalfASecondAnItemIn) {
  // With no items the list still runs its fixed two seconds, so zero is a valid length and not a
  // special case.
  for (int items : {0, 1, 5}) {
    SCOPED_TRACE(items);
    RoadsideWorld s;
    // The panel is made inactive so the checklist cannot start before its lists are filled;
    // activating it below starts the clock.
    engine::GameObject& panel = s.Make("BusCheckPanel", false);
    auto& list = panel.AddComponent<game::VehcileInspectionCheckList>();
    for (int i = 0; i < items; ++i) {
      list.Icons.emplace_back(&s.Make("Icon" + std::to_string(i)).AddComponent<engine::Image>());
      list.IconName.emplace_back(&s.Make("Name" + std::to_string(i)).AddComponent<engine::Text>());
      list.Checkmark.emplace_back(&s.Make("Tick" + std::to_string(i), false));
    }
    list.tutorailPanel = &s.Make("TutorialPanel", false);
    engine::GameObject* tutorial = list.tutorailPanel.Get();
    // The panel can no longer be found once the checklist is done, so the ticks and the tutorial
    // panel are held outside it for the checks that follow.
    std::vector<engine::Ref<engine::GameObject>> ticks = list.Checkmark;
    const double shown = s.Now();
    panel.SetActive(true);
    EXPECT_EQ(s.level->engineToggles, 1);

    // A time of -1 means not seen yet. It lets the loop record only the first frame of each event,
    // and an event that never happens fails its check.
    std::vector<double> tickedAt(static_cast<size_t>(items), -1.0);
    double doorClosedAt = -1.0;
    double finishedAt = -1.0;
    // Six seconds leaves room for the longest list, which ends at 4.5 s, and stops the loop if the
    // panel never goes.
    while (s.Now() - shown < 6.0 && finishedAt < 0.0) {
      s.te.Frames(1);
      const double t = s.Now() - shown;
      if (doorClosedAt < 0.0 && s.frontDoor->GetBool("Close")) doorClosedAt = t;
      for (size_t i = 0; i < ticks.size(); ++i)
        if (tickedAt[i] < 0.0 && ticks[i]->activeSelf()) tickedAt[i] = t;
      if (s.world().FindByPath("BusCheckPanel") == nullptr) finishedAt = t;
    }
    EXPECT_NEAR(doorClosedAt, 1.0, 0.05) << "the door closes with the rev, a second in";
    for (size_t i = 0; i < tickedAt.size(); ++i)
      EXPECT_NEAR(tickedAt[i], 1.0 + 0.5 * static_cast<double>(i), 0.05) << i;
    // Five items are ticked at 1.0, 1.5, 2.0, 2.5 and 3.0 s, and the panel goes at 4.5 s, a second
    // and a half after the last tick.
    EXPECT_NEAR(finishedAt, 2.0 + 0.5 * items, 0.05);
    EXPECT_TRUE(tutorial->activeSelf());
    EXPECT_TRUE(s.level->Shown(RoadsideScreen::GameplayPanel));
  }
}

TEST(ArrivalTrigger, AnIntermediateStopHoldsTheBusWithTheJourneySoundAndTheLastStopWithout) {
  enum class Stop { Intermediate, Last, LastWithCutScene, Off };
  struct Case {
    const char* name;
    Stop stop;
    bool player;
  };
  const Case cases[] = {
      {"an intermediate stop", Stop::Intermediate, true},
      {"the last stop", Stop::Last, true},
      {"the last stop with its cutscene", Stop::LastWithCutScene, true},
      {"a trigger with the arrival off", Stop::Off, true},
      {"a car at an intermediate stop", Stop::Intermediate, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoadsideWorld s;
    engine::GameObject& triggerObject = s.Make("Arrival");
    auto& box = triggerObject.AddComponent<engine::BoxCollider>();
    auto& arrival = triggerObject.AddComponent<game::Active>();
    // disableObj acts as the switch for the whole arrival: with it off the bus drives through
    // unheld, though the extra objects still appear.
    arrival.disableObj = c.stop != Stop::Off;
    // The cutscene stop is also a last stop, so it sets both flags; CutScene then decides which of
    // the two level flags is raised.
    arrival.LevelPassed = c.stop == Stop::Last || c.stop == Stop::LastWithCutScene;
    arrival.CutScene = c.stop == Stop::LastWithCutScene;
    arrival.cutScene = &s.Make("ClosingCutScene", false);
    arrival.obj = &s.Make("StopMarker");
    engine::GameObject& crowd = s.Make("Crowd");
    arrival.p.emplace_back(&crowd);
    engine::GameObject& extra = s.Make("Extra", false);
    arrival.activeObject.emplace_back(&extra);
    arrival.active = true;
    arrival.OnTriggerEnter(c.player ? *s.busCollider : s.Car());

    // Both conditions are needed, and nearly every expectation below follows from this one value.
    const bool arrives = c.player && c.stop != Stop::Off;
    EXPECT_TRUE(extra.activeSelf()) << "any collider shows the extra objects";
    EXPECT_EQ(arrival.obj->activeSelf(), !arrives);
    EXPECT_EQ(s.body->isKinematic, arrives);
    EXPECT_EQ(s.level->cameraSwitches, arrives ? 1 : 0);
    EXPECT_EQ(s.level->automaticDoors, arrives ? 1 : 0);
    ASSERT_EQ(s.level->instructions.size(), arrives ? 1u : 0u);
    if (arrives) EXPECT_EQ(s.level->instructions[0], std::make_pair(std::string(game::Active::kMessage), false));
    // Comparing two booleans checks both directions: the sound plays at an intermediate stop and
    // is absent everywhere else.
    EXPECT_EQ(s.LastEffect() == "StartJourney", arrives && c.stop == Stop::Intermediate);
    // The crowd is hidden on arrival at an intermediate stop and at the cutscene stop, but stays
    // in view at a plain last stop.
    EXPECT_EQ(crowd.activeSelf(), !(arrives && c.stop != Stop::Last));
    // The two flags exclude each other: a last stop with a cutscene raises only the cutscene flag
    // and leaves this one down.
    EXPECT_EQ(s.level->Flag(RoadsideFlag::ReachedLevelPassArea), arrives && c.stop == Stop::Last);
    EXPECT_EQ(s.level->Flag(RoadsideFlag::MissionPassCutSceneArea), arrives && c.stop == Stop::LastWithCutScene);
    EXPECT_EQ(s.level->cutScene, arrives && c.stop == Stop::LastWithCutScene ? arrival.cutScene.Get() : nullptr);
    EXPECT_EQ(box.enabled(), !(arrives && c.stop == Stop::LastWithCutScene)) << "only the cutscene stop disarms";
  }
}
