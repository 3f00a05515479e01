// The signal zone, the scene's signal clock, a junction's holder and its light cycle on a small
// road scene: what the driving screen's signal display shows, when leaving is a red-light run, how
// the countdown reads, and how the cycle lights the lamps and holds the traffic.

#include <string>

#include "engine/physics/BoxCollider.h"
#include "game/world/roadrules/RoadRulesTestScene.h"
#include "game/world/roadrules/SignalLightCycle.h"
#include "game/world/roadrules/SignalTimeCount.h"
#include "game/world/roadrules/TrafficLightHolder.h"
#include "game/world/roadrules/TrafficLightStatus.h"
#include "packages/traffic/TrafficStopLine.h"

using game::RoadRulesScreen;
using roadrules_test::RoadWorld;

namespace {

// Runs() compares whole entries with this text, so it must match what the zone sends letter for
// letter, spelling included.
constexpr const char* kRun = "YOU HAVE BROKEN THE SIGNEL!!!";

// A road scene with one signal zone and three lamps. Nothing here moves the lamps on by itself: a
// test lights one with Light() and plays the bus's visit through Stay() and Leave(), so each order
// of events can be set exactly.
struct Junction : RoadWorld {
  Junction() {
    for (auto* lamp : {&red, &yellow, &green}) {
      *lamp = &Make("Lamp");
      // The glare has to be the lamp's first child, since Glaring() looks it up as child 0.
      Make("Glare").transform().SetParent(&(*lamp)->transform());
    }
    // Away from the bus: the tests call the zone's trigger events themselves.
    engine::GameObject& zoneObject = Make("Zone");
    zoneObject.transform().SetPosition({500.0f, 0.0f, 500.0f});
    box = &zoneObject.AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    zone = &zoneObject.AddComponent<game::TrafficLightStatus>();
    zone->Red = red;
    zone->Yellow = yellow;
    zone->Green = green;
    Light("red");
    te.Frames(1);
  }
  // What the junction's own light cycle would show.
  void Light(const std::string& lamp) {
    // One name lights one lamp and puts out the other two; a name that is none of the three leaves
    // all of them dark.
    red->SetActive(lamp == "red");
    yellow->SetActive(lamp == "yellow");
    green->SetActive(lamp == "green");
  }
  // Reads the glare's own switch and not whether it can be seen, so a lamp that is out can still
  // count as glaring. The table test relies on this when it expects red and green to glare
  // together.
  bool Glaring(engine::GameObject* lamp) { return lamp->transform().GetChild(0).gameObject().activeSelf(); }
  void Stay(engine::Collider& who) { zone->OnTriggerStay(who); }
  void Leave() { zone->OnTriggerExit(*busCollider); }
  // Counts over the whole instruction list, so repeated runs in one scene add up.
  int Runs() { return static_cast<int>(std::count(level->instructions.begin(), level->instructions.end(), kRun)); }

  engine::GameObject* red = nullptr;
  engine::GameObject* yellow = nullptr;
  engine::GameObject* green = nullptr;
  engine::BoxCollider* box = nullptr;
  game::TrafficLightStatus* zone = nullptr;
};

}  // namespace

TEST(SignalCountdown, ShowsWholeSecondsWithAtLeastTwoDigits) {
  const struct {
    float seconds;
    const char* shown;
  } cases[] = {{7.6f, "08"}, {12.4f, "12"}, {0.4f, "00"}, {9.5f, "10"}, {125.0f, "125"}, {-1.6f, "-02"}};
  for (const auto& c : cases) EXPECT_EQ(game::TrafficLightStatus::CountdownText(c.seconds), c.shown) << c.seconds;
}

TEST(SignalZone, TheDisplayFollowsTheLampsAndLeavingAtRedIsARun) {
  const struct {
    const char* name;
    const char* atEntry;  // the lamp while the bus stands in the zone
    const char* atExit;   // the lamp as it leaves
    bool doNotCheck;
    int runs;
    const char* display;
  } cases[] = {
      {"in at red, out at red", "red", "red", false, 1, "red"},
      {"in at red, out at red where not judged", "red", "red", true, 0, "red"},
      {"in at yellow, out at red", "yellow", "red", false, 1, "yellow"},
      {"in at red, out at yellow", "red", "yellow", false, 0, "red"},
      {"in at green, out as the cycle shows red", "green", "red", false, 0, "green"},
  };
  // The run is judged by the lamp at the exit and the display by the lamp at the entry. In at
  // yellow and out at red is therefore one run with yellow on the display, while in at red and out
  // at yellow is none. In the last row the green seen at entry is held, so the red set before
  // leaving does not count.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Junction s;
    s.zone->doNotCheck = c.doNotCheck;
    s.Light(c.atEntry);
    s.Stay(*s.busCollider);
    EXPECT_TRUE(s.level->Shown(RoadRulesScreen::Singal));
    // Has to be read before the lamps change below, because the display column names the lamp at
    // entry.
    EXPECT_EQ(s.level->DisplayLamp(), c.display);
    EXPECT_TRUE(s.Glaring(s.red) && s.Glaring(s.green)) << "the lamps glare while the bus waits";
    s.Light(c.atExit);
    // Held green: the zone keeps the junction green over the cycle for as long as the bus stays.
    s.Stay(*s.busCollider);
    // Forgets effects from the stay, so the check after Leave() sees only what leaving itself
    // played.
    s.ClearLastEffect();
    s.Leave();
    EXPECT_FALSE(s.level->Shown(RoadRulesScreen::Singal));
    EXPECT_EQ(s.Runs(), c.runs);
    EXPECT_EQ(s.LastEffect(), c.runs > 0 ? "CurrencyItemPurchase" : "");
    EXPECT_FALSE(s.Glaring(s.red));
    EXPECT_FALSE(s.zone->oneTime) << "the next bus starts afresh";
  }
}

TEST(SignalZone, AGreenSeenInTheZoneHoldsTheJunctionGreenUntilTheBusLeaves) {
  Junction s;
  s.Light("green");
  s.Stay(*s.busCollider);
  EXPECT_TRUE(s.zone->oneTime);
  // The first stay saw green and set oneTime. The second stay must then put the green lamp back on
  // over this red.
  s.Light("red");  // the cycle moves on while the bus still waits
  s.Stay(*s.busCollider);
  EXPECT_TRUE(s.green->activeSelf());
  EXPECT_FALSE(s.red->activeSelf());
  EXPECT_EQ(s.level->DisplayLamp(), "green");
}

TEST(SignalZone, ARedRunCanBeRepeatedAtTheNextStop) {
  Junction s;
  // The lamp stays red from the constructor on, so both passes are runs. A zone that kept its
  // state from the first pass would give one run instead of two.
  for (int pass = 0; pass < 2; ++pass) {
    s.Stay(*s.busCollider);
    s.Leave();
  }
  EXPECT_EQ(s.Runs(), 2);
  EXPECT_TRUE(s.level->closesByItself.front());
}

TEST(SignalZone, AlwaysGreenTurnsTheJunctionGreenForTrafficTooButOnlyTheBusSeesTheDisplay) {
  Junction s;
  s.zone->alwaysGreen = true;
  // A car's collider is enough to switch the lamps, though the constructor left the junction at
  // red.
  s.Stay(s.Car());
  EXPECT_TRUE(s.green->activeSelf());
  EXPECT_FALSE(s.red->activeSelf());
  EXPECT_FALSE(s.level->Shown(RoadRulesScreen::Singal)) << "a car does not bring up the bus's display";
}

TEST(SignalZone, AZoneWhoseTriggerIsSwitchedOffJudgesNothing) {
  Junction s;
  s.Stay(*s.busCollider);
  // Switched off between entry and exit, with red still showing. The exit event is called by hand
  // and still arrives, so the zone itself has to hold back the run, yet it must close the display.
  s.box->SetEnabled(false);
  s.Leave();
  EXPECT_EQ(s.Runs(), 0);
  EXPECT_FALSE(s.level->Shown(RoadRulesScreen::Singal));
}

TEST(SignalZone, TheCountdownFallsOnlyWhileRedShowsAndKeepsFallingBelowZero) {
  Junction s;
  // One second under green leaves the time at 1.0, then two seconds under red take it to -1.0,
  // which the display rounds to -01.
  s.zone->time = 1.0f;
  s.Light("green");
  s.RunFor(1.0);
  EXPECT_NEAR(s.zone->time, 1.0f, 1e-4f);
  s.Light("red");
  s.RunFor(2.0);
  EXPECT_NEAR(s.zone->time, -1.0f, 0.05f);
  s.Stay(*s.busCollider);
  EXPECT_EQ(s.level->signalTime, "-01");
}

TEST(SignalTimeCount, GivesEachZoneItsCountdownAndRestartsTheCyclesHalfASecondLater) {
  Junction s;
  engine::GameObject& cycleObject = s.Make("Cycle");
  auto& cycle = cycleObject.AddComponent<game::SignalLightCycle>();
  cycle.offset = 3.0f;
  // Lets the cycle run on past its offset, to about 3.5. Without this the last check could not
  // tell a fresh start from a cycle that was only paused.
  s.RunFor(0.5);
  // Made inactive so that the lists below are filled before SetActive(true) sets the clock going.
  engine::GameObject& clockObject = s.Make("Clock", false);
  auto& clock = clockObject.AddComponent<game::SignalTimeCount>();
  // Zones and counts are paired by position: the zone gets 17. The second object has no
  // TrafficLightStatus, and its count of 4 must do no harm.
  clock.signalTimeCheck = {&s.zone->gameObject(), &s.Make("NoZone")};
  clock.count = {17.0f, 4.0f};
  clock.signals = {&cycleObject};
  clockObject.SetActive(true);
  EXPECT_EQ(game::SignalTimeCount::Instance.Get(), &clock);
  EXPECT_FLOAT_EQ(s.zone->time, 17.0f);
  EXPECT_FALSE(cycleObject.activeSelf());
  // The cycle comes back after 0.5 s and then runs for about 0.05 s, hence a clock near 3.05 and
  // the tolerance of 0.1.
  s.RunFor(0.55);
  EXPECT_TRUE(cycleObject.activeSelf());
  EXPECT_NEAR(cycle.clock, 3.0f, 0.1f) << "the cycle started afresh from its offset";
}

TEST(TrafficLightHolder, SwitchesItsZonesOffAndBackOnSevenSecondsLater) {
  Junction s;
  engine::GameObject& holderObject = s.Make("Holder");
  auto& holder = holderObject.AddComponent<game::TrafficLightHolder>();
  holder.signals = {&s.zone->gameObject()};
  holder.red = s.red;
  holder.SignalOFF();
  EXPECT_FALSE(s.box->enabled());
  // Times below count from this call: 2.1 s ends the checking, 6.6 s still finds the box off, and
  // 7.2 s is past the seven seconds.
  holder.SignalsOFF_fun();
  EXPECT_TRUE(holder.checking());
  s.RunFor(2.1);
  EXPECT_FALSE(holder.checking());
  s.RunFor(4.5);
  EXPECT_FALSE(s.box->enabled()) << "still off 6.6 s after";
  s.RunFor(0.6);
  EXPECT_TRUE(s.box->enabled());
}

TEST(SignalLightCycle, TheTwoGroupsTakeTurnsWithAnAllRedBetween) {
  game::SignalLightCycle cycle;
  cycle.green = 10.0f;
  cycle.yellow = 3.0f;
  // Group A has green from 0 to 10, yellow to 13 and red to 30; group B has green from 15 to 25
  // and yellow to 28. Both are red from 13 to 15 and from 28 to 30. A time of -1 wraps round to
  // 29, and red lasts 30 - 13 = 17 s.
  cycle.allRed = 2.0f;  // a cycle of 30 s
  using Lamp = game::SignalLightCycle::Lamp;
  const struct {
    float t;
    Lamp a;
    Lamp b;
  } cases[] = {
      {0.0f, Lamp::Green, Lamp::Red}, {9.9f, Lamp::Green, Lamp::Red},  {10.0f, Lamp::Yellow, Lamp::Red},
      {13.5f, Lamp::Red, Lamp::Red},  {15.0f, Lamp::Red, Lamp::Green}, {25.5f, Lamp::Red, Lamp::Yellow},
      {28.5f, Lamp::Red, Lamp::Red},  {30.0f, Lamp::Green, Lamp::Red}, {-1.0f, Lamp::Red, Lamp::Red},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cycle.LampAt(c.t, true), c.a) << c.t;
    EXPECT_EQ(cycle.LampAt(c.t, false), c.b) << c.t;
  }
  EXPECT_FLOAT_EQ(cycle.redSeconds(), 17.0f);
}

TEST(SignalLightCycle, RedClosesTheGroupsStopLinesAndRestartsItsCountdownGreenOpensThem) {
  Junction s;
  auto& cycle = s.Make("Cycle").AddComponent<game::SignalLightCycle>();
  cycle.green = 2.0f;
  cycle.yellow = 1.0f;
  // Half a cycle is 2 + 1 + 0.5 = 3.5 s, so group A is red from 3 s to 7 s and redSeconds() is 4.
  // At 3.5 s the restarted countdown has lost half a second.
  cycle.allRed = 0.5f;
  cycle.redA = {s.red};
  cycle.yellowA = {s.yellow};
  cycle.greenA = {s.green};
  cycle.zonesA = {s.zone};
  auto& line = s.Make("StopLine").AddComponent<traffic::TrafficStopLine>();
  cycle.stopLinesA = {&line};
  s.RunFor(0.5);
  EXPECT_TRUE(s.green->activeSelf());
  EXPECT_FALSE(line.closed);
  s.RunFor(3.0);  // 3.5 s in: red
  EXPECT_TRUE(s.red->activeSelf());
  EXPECT_TRUE(line.closed);
  EXPECT_NEAR(s.zone->time, cycle.redSeconds() - 0.5f, 0.1f);
  // A bus held green in the zone keeps the cycle off its lamps; the lines open with the green.
  s.Stay(*s.busCollider);
  // Set by hand because the stay above saw red, and only a green seen in the zone sets it.
  s.zone->oneTime = true;
  s.Light("green");
  s.RunFor(0.2);
  EXPECT_TRUE(s.green->activeSelf());
  EXPECT_FALSE(line.closed);
  // Ends the hold. The cycle is then about 3.8 s in, still inside group A's red, so the red lamp
  // must return.
  s.Leave();
  s.RunFor(0.1);
  EXPECT_TRUE(s.red->activeSelf()) << "the cycle takes its lamps back once the bus has gone";
}
