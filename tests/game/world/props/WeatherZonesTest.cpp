// The weather zones with a stand-in level and a bus: rain and snow follow the zones driven
// through, leaves show at their zone and clear on the bus's 25-second tick.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameLibrary.h"
#include "game/bus/myController.h"
#include "game/core/LevelLink.h"
#include "game/core/RainSoundSystem.h"
#include "game/world/props/ActivateLeaves.h"
#include "game/world/props/ActiveRain.h"
#include "game/world/props/ActiveSnow.h"
#include "game/world/props/DeactiveRain.h"
#include "game/world/props/LeavesSystem.h"
#include "game/world/props/WeatherLevel.h"
#include "support/TestEngine.h"

namespace {

// Answers the two questions of WeatherLevel from plain pointers, so the weather code can run
// without a real level. Being a component as well, it can sit on the object that LevelLink::Attach
// receives. Both pointers are null until WeatherRoad fills them, and they own nothing: the objects
// belong to the test engine's world.
class StandInWeatherLevel : public engine::Component, public game::WeatherLevel {
 public:
  engine::GameObject* bus = nullptr;
  engine::GameObject* leaves = nullptr;
  engine::GameObject* busObject() const override { return bus; }
  engine::GameObject* leavesObject() const override { return leaves; }
};

// A running game with a level, a bus and a car, built afresh for one case. The destructor stops
// the game in its body, before the members go, so `te` is still alive at that point. The other
// members point into the world of `te` and must not be used after it.
struct WeatherRoad {
  testing_support::TestEngine te;
  StandInWeatherLevel* level = nullptr;
  game::myController* bus = nullptr;
  engine::BoxCollider* busCollider = nullptr;
  engine::BoxCollider* car = nullptr;
  game::LeavesSystem* leavesSystem = nullptr;

  WeatherRoad() {
    game::StartGame(*te);
    engine::World& w = te->world();
    engine::GameObject& levelObject = w.CreateObject("Level");
    level = &levelObject.AddComponent<StandInWeatherLevel>();
    game::LevelLink::Attach(levelObject);
    engine::GameObject& busObject = w.CreateObject("Bus");
    busObject.SetTag("Player");
    busCollider = &busObject.AddComponent<engine::BoxCollider>();
    bus = &busObject.AddComponent<game::myController>();
    bus->RainEffect = &w.CreateObject("Rain", &busObject.transform());
    bus->SnowEffect = &w.CreateObject("Snow", &busObject.transform());
    // Both effects start hidden, so a true from Raining() or Snowing() later means that a zone has
    // switched the effect on.
    bus->RainEffect->SetActive(false);
    bus->SnowEffect->SetActive(false);
    leavesSystem = &busObject.AddComponent<game::LeavesSystem>();
    // Disabled before the first frame, so the 25-second tick does not begin here. Enabling the
    // system is what starts it, and the leaves tests count their seconds from that moment.
    leavesSystem->SetEnabled(false);
    level->bus = &busObject;
    level->leaves = &w.CreateObject("Leaves");
    level->leaves->SetActive(false);
    engine::GameObject& carObject = w.CreateObject("Car");
    carObject.SetTag("Traffic");
    car = &carObject.AddComponent<engine::BoxCollider>();
    te.Frames(1);
  }
  ~WeatherRoad() { game::StopGame(*te); }
  template <class Zone>
  Zone& Make() {
    return te->world().CreateObject("Zone").AddComponent<Zone>();
  }
  // Game time advances in frames of 1/60 s, so an event due at 25 s can fall a frame to one side.
  // The tests therefore look about 0.1 s, or six frames, before and after it.
  void RunFor(double seconds) { te->RunSeconds(seconds, 1.0f / 60.0f); }
  bool Raining() const { return bus->RainEffect->activeSelf(); }
  bool Snowing() const { return bus->SnowEffect->activeSelf(); }
};

}  // namespace

// Rain is a switch with an on zone and an off zone, while snow has no zone that ends it. "rain,
// dry, rain" goes on, off, on and ends raining; "snow, dry" ends with the snow still falling,
// because the rain's end leaves snow alone.
TEST(WeatherZones, RainFollowsTheLastZoneDrivenThroughAndSnowOnlyEverComesOn) {
  struct Case {
    const char* name;
    std::vector<std::string> zones;
    bool rain;
    bool snow;
  };
  const Case cases[] = {
      {"two rain zones in a row", {"rain", "rain"}, true, false},
      {"rain then its end", {"rain", "dry"}, false, false},
      {"an end with no rain before", {"dry"}, false, false},
      {"rain, end, rain", {"rain", "dry", "rain"}, true, false},
      {"snow, then a rain end", {"snow", "dry"}, false, true},
      {"snow twice", {"snow", "snow"}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WeatherRoad road;
    auto& rain = road.Make<game::ActiveRain>();
    auto& dry = road.Make<game::DeactiveRain>();
    auto& snow = road.Make<game::ActiveSnow>();
    for (const std::string& zone : c.zones) {
      // The branches are three different types, so they are cast to their common base to share one
      // reference. Names other than "rain" and "dry" select snow, so a new kind of zone in the
      // table needs its own branch here.
      engine::Component& z = zone == "rain"  ? static_cast<engine::Component&>(rain)
                             : zone == "dry" ? static_cast<engine::Component&>(dry)
                                             : static_cast<engine::Component&>(snow);
      z.OnTriggerEnter(*road.busCollider);
    }
    EXPECT_EQ(road.Raining(), c.rain);
    EXPECT_EQ(road.Snowing(), c.snow);
  }
}

// The zones are called directly with the collider of an object tagged "Traffic", so no physics
// filter stands between them: each zone has to turn the car away itself. Everything starts off, so
// a false at the end means nothing was switched on.
TEST(WeatherZones, ACarInAZoneChangesNoWeather) {
  WeatherRoad road;
  road.Make<game::ActiveRain>().OnTriggerEnter(*road.car);
  road.Make<game::ActiveSnow>().OnTriggerEnter(*road.car);
  road.Make<game::ActivateLeaves>().OnTriggerEnter(*road.car);
  EXPECT_FALSE(road.Raining());
  EXPECT_FALSE(road.Snowing());
  EXPECT_FALSE(road.level->leaves->activeSelf());
  EXPECT_FALSE(road.leavesSystem->enabled());
}

// The clearing belongs to the bus's running tick, not to the zone that showed the leaves. With
// ticks at 25 s and 50 s, a second zone at 10 s gains no extra time, and one at 30 s shows its
// leaves for 20 s, not 25 s.
TEST(WeatherZones, LeavesClearOnTheBusesTickWhichTheFirstZoneStartsAndLaterZonesDoNotRestart) {
  struct Case {
    const char* name;
    double secondZoneAt;  // seconds after the first zone; < 0 for none
    double firstGone;     // seconds after the first zone the first leaves disappear
    double secondGone;    // and those of the second zone, after the first zone
  };
  const Case cases[] = {
      {"one zone", -1.0, 25.0, 0.0},
      {"a second zone 10 s later", 10.0, 25.0, 25.0},
      {"a second zone 30 s later", 30.0, 25.0, 50.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WeatherRoad road;
    // Two separate zone objects, so the second entry does not depend on whether one zone can fire
    // twice.
    auto& zone = road.Make<game::ActivateLeaves>();
    auto& later = road.Make<game::ActivateLeaves>();
    engine::GameObject& leaves = *road.level->leaves;
    zone.OnTriggerEnter(*road.busCollider);
    EXPECT_TRUE(leaves.activeSelf());
    EXPECT_TRUE(road.leavesSystem->enabled());
    double now = 0.0;
    // Takes a time counted from the first zone and runs just the part still missing: after
    // runTo(10.0), runTo(24.9) runs 14.9 s. Calls must therefore come in rising order.
    auto runTo = [&](double t) {
      road.RunFor(t - now);
      now = t;
    };
    // A second zone that comes while the first leaves still show. The -1.0 of "one zone" fails the
    // first condition, so nothing is triggered for it.
    if (c.secondZoneAt >= 0.0 && c.secondZoneAt < c.firstGone) {
      runTo(c.secondZoneAt);
      later.OnTriggerEnter(*road.busCollider);
    }
    runTo(c.firstGone - 0.1);
    EXPECT_TRUE(leaves.activeSelf());
    runTo(c.firstGone + 0.1);
    EXPECT_FALSE(leaves.activeSelf());
    // Here the leaves have already gone once and must come back. For the zone at 30 s the checks
    // fall at 49.9 s and 50.1 s, around the second tick.
    if (c.secondZoneAt >= c.firstGone) {
      runTo(c.secondZoneAt);
      later.OnTriggerEnter(*road.busCollider);
      EXPECT_TRUE(leaves.activeSelf());
      runTo(c.secondGone - 0.1);
      EXPECT_TRUE(leaves.activeSelf());
      runTo(c.secondGone + 0.1);
      EXPECT_FALSE(leaves.activeSelf());
    }
  }
}

// Had the tick kept its first 20 s, the leaves would vanish 5 s after the system is enabled again.
// They are still there after 24.8 s and gone after 25.2 s, so the count began at zero.
TEST(WeatherZones, ADisabledLeavesSystemStopsItsTickAndStartsAfreshWhenEnabledAgain) {
  WeatherRoad road;
  road.leavesSystem->SetEnabled(true);
  road.RunFor(20.0);
  road.leavesSystem->SetEnabled(false);
  // Shown by hand, because entering a leaves zone would also enable the system.
  road.level->leaves->SetActive(true);
  road.RunFor(30.0);
  EXPECT_TRUE(road.level->leaves->activeSelf()) << "a disabled system hides nothing";
  road.leavesSystem->SetEnabled(true);
  road.RunFor(24.8);
  EXPECT_TRUE(road.level->leaves->activeSelf());
  road.RunFor(0.4);
  EXPECT_FALSE(road.level->leaves->activeSelf());
}

// Checks the real prefab, not the bus that WeatherRoad puts together, so the test starts and stops
// the game itself. The ASSERT lines guard pointers that later lines follow.
TEST(WeatherZones, ThePlayersBusCarriesItsRainWithItsSoundItsSnowAndAnIdleLeavesTimer) {
  testing_support::TestEngine te;
  game::StartGame(*te);
  std::vector<engine::LoadError> errors;
  engine::GameObject* bus = te->loader().InstantiatePrefab("PlayerBus", nullptr, errors);
  ASSERT_NE(bus, nullptr);
  EXPECT_TRUE(errors.empty());
  auto* controller = bus->GetComponent<game::myController>();
  ASSERT_TRUE(controller->RainEffect && controller->SnowEffect);
  EXPECT_FALSE(controller->RainEffect->activeSelf());
  EXPECT_FALSE(controller->SnowEffect->activeSelf());
  EXPECT_FALSE(bus->GetComponent<game::LeavesSystem>()->enabled()) << "the first leaves zone switches it on";
  auto* rain = controller->RainEffect->GetComponent<engine::ParticleSystem>();
  auto* snow = controller->SnowEffect->GetComponent<engine::ParticleSystem>();
  ASSERT_TRUE(rain && snow);
  auto* sound = controller->RainEffect->GetComponent<game::RainSoundSystem>();
  ASSERT_TRUE(sound && sound->rain);
  ASSERT_TRUE(sound->rain->clip);
  EXPECT_EQ(sound->rain->clip->name, "Rain");
  controller->RainEffect->SetActive(true);
  controller->SnowEffect->SetActive(true);
  // More than 1000 particles after two frames means that both effects are dense almost as soon as
  // they are shown, with no slow build-up.
  te.Frames(2);
  EXPECT_TRUE(sound->rain->isPlaying());
  EXPECT_GT(rain->particleCount(), 1000);
  EXPECT_GT(snow->particleCount(), 1000);
  controller->RainEffect->SetActive(false);
  te.Frames(1);
  EXPECT_FALSE(sound->rain->isPlaying()) << "the rain is heard only while it falls";
  game::StopGame(*te);
}
