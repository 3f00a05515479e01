// What the cabin functions show on the bus: lamps, cabin light and screens follow their flags,
// the mirror and map views only on the bus the player drives, and the wipers sweep while it rains
// and park at their rest when it stops.

#include <gtest/gtest.h>

#include "game/bus/BusCabinEffects.h"
#include "game/bus/BusTestScene.h"

using bus_test::BusWorld;

namespace {

// The bus scene with the effects component added and all its parts wired up. The base is
// constructed first, so its engine and bus are ready for use here.
struct EffectsWorld : BusWorld {
  EffectsWorld() {
    GiveVehicle(false);
    engine::World& world = te->world();
    effects = &bus->AddComponent<game::BusCabinEffects>();
    // The list holds the addresses of the component's own pointers, so the assignment at the end
    // of the loop body fills in the component itself. The parts start switched off, so one found
    // on was turned on by the effects.
    for (auto* field :
         {&effects->headlights, &effects->cabinLight, &effects->screens, &effects->mirrorView, &effects->mapView}) {
      engine::GameObject& part = world.CreateObject("Part", &bus->transform());
      part.SetActive(false);
      *field = &part;
    }
    for (int i = 0; i < 2; ++i) effects->wipers.push_back(&world.CreateObject("Wiper", &bus->transform()));
    controller->RainEffect = &world.CreateObject("Rain", &bus->transform());
    controller->RainEffect->SetActive(false);
    // A sweep of 80 degrees in a cycle of 1 s: fully across at 0.5 s and back at rest at 1 s. The
    // wiper test's timings rest on these two values.
    effects->wiperSweep = 80.0f;
    effects->wiperCycle = 1.0f;
    // Run last, so the first frame finds every field set.
    Frames(1);
  }
  float WiperAngle(int i) const { return effects->wipers[static_cast<size_t>(i)]->transform().localEulerAngles().z; }
  game::BusCabinEffects* effects = nullptr;
};

}  // namespace

TEST(BusCabinEffects, PartsFollowTheirFunctionsAndViewsOnlyTheDrivenBus) {
  struct Case {
    const char* name;
    bool lights, screen, mirror, map, driven;
  };
  // The last two cases differ only in who drives, so a different result for the views can come
  // from nothing else.
  const Case cases[] = {{"all off", false, false, false, false, true},
                        {"lights", true, false, false, false, true},
                        {"screens", false, true, false, false, true},
                        {"mirror and map", false, false, true, true, true},
                        {"mirror and map on a parked bus", false, false, true, true, false}};
  for (const Case& c : cases) {
    EffectsWorld s;
    if (!c.driven) {
      // Another vehicle became the player's after this one.
      auto& other = s.te->world().CreateObject("OtherBus").AddComponent<vehicle::VehicleController>();
      other.MakeActivePlayer();
    }
    s.controller->lights = c.lights;
    s.controller->screen = c.screen;
    s.controller->mirror = c.mirror;
    s.controller->map = c.map;
    // The flags are set directly on the controller, and the parts are expected to follow within
    // one frame.
    s.Frames(1);
    EXPECT_EQ(s.effects->headlights->activeSelf(), c.lights) << c.name;
    EXPECT_EQ(s.effects->cabinLight->activeSelf(), c.lights) << c.name;
    EXPECT_EQ(s.effects->screens->activeSelf(), c.screen) << c.name;
    EXPECT_EQ(s.effects->mirrorView->activeSelf(), c.mirror && c.driven) << c.name;
    EXPECT_EQ(s.effects->mapView->activeSelf(), c.map && c.driven) << c.name;
  }
}

TEST(BusCabinEffects, WipersSweepInTheRainAndParkAtRestWhenItStops) {
  EffectsWorld s;
  // After a whole cycle even a moving wiper would be back near 0, so the flag is the telling check
  // here, more than the angle.
  s.RunFor(1.0);
  EXPECT_FALSE(s.effects->wiping);
  EXPECT_FLOAT_EQ(s.WiperAngle(0), 0.0f);
  s.controller->RainEffect->SetActive(true);
  s.RunFor(0.5);  // half a cycle: fully across
  EXPECT_TRUE(s.effects->wiping);
  EXPECT_NEAR(s.WiperAngle(0), 80.0f, 2.0f);
  EXPECT_NEAR(s.WiperAngle(1), 80.0f, 2.0f);
  // Now 0.75 s into the cycle, the wipers are on their way back when the rain stops.
  s.RunFor(0.25);
  s.controller->RainEffect->SetActive(false);
  s.Frames(1);
  EXPECT_TRUE(s.effects->wiping) << "a sweep under way finishes";
  // Long enough to finish the last quarter of the cycle. Wipers that kept going would be in
  // mid-sweep again by now, and would fail both the flag and the angles.
  s.RunFor(1.0);
  EXPECT_FALSE(s.effects->wiping);
  EXPECT_NEAR(s.WiperAngle(0), 0.0f, 0.01f);
  EXPECT_NEAR(s.WiperAngle(1), 0.0f, 0.01f);
}
