// The driving screen's instruments read the player's vehicle and the level: speed as a figure and
// a dial, the fuel left and its warning colour, D or R, the level clock, the limit sign only while
// a limit applies.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bus/BusTestScene.h"
#include "game/level/Dashboard.h"

using bus_test::BusWorld;

namespace {

// A bus world with a dashboard whose references are bound by hand to bare text, image and sign
// objects. The constructor runs no frame: a test first sets the vehicle and handler values, then
// runs one, and the dashboard copies them to its instruments.
struct DashWorld : BusWorld {
  DashWorld() {
    GiveVehicle(false);
    dash = &te->world().CreateObject("Dashboard").AddComponent<game::Dashboard>();
    dash->speedText = &Text("Speed");
    dash->gearText = &Text("Gear");
    dash->clockText = &Text("Clock");
    dash->limitText = &Text("Limit");
    dash->speedDial = &te->world().CreateObject("Dial").AddComponent<engine::Image>();
    dash->fuelFill = &te->world().CreateObject("Fuel").AddComponent<engine::Image>();
    dash->limitSign = Hidden("LimitSign");
    // The speed at which the dial is full. A speed of 63.6 fills 63.6 / 140, about 0.454 of it,
    // while 180 would give 1.29 and is held at 1.
    dash->dialSpeed = 140.0f;
  }
  engine::Text& Text(const std::string& name) { return te->world().CreateObject(name).AddComponent<engine::Text>(); }
  game::Dashboard* dash = nullptr;
};

}  // namespace

TEST(Dashboard, ShowsTheVehicleAndTheLevelAsTheyAre) {
  // The rows below fill this by position, so a new field needs a value at the same place in each
  // row.
  struct Case {
    const char* name;
    float speed, fuel, capacity;
    int gear;
    float levelTime;
    int limit;
    // Expected.
    const char* speedText;
    float dial, fuelShare;
    bool lowFuel;
    const char* gearText;
    const char* clock;
    bool sign;
  };
  // Speed is rounded (63.6 shows 64) while the clock drops fractions (187.9 s is 3 min 7 s). Gear
  // 0 reads D, and only the negative gear reads R. A fuel share of 0.4 keeps the normal colour,
  // 0.15 has the warning one, and a capacity of zero counts as an empty tank instead of being
  // divided by.
  const Case cases[] = {
      {"standing, full", 0.0f, 100.0f, 100.0f, 0, 0.0f, 0, "0", 0.0f, 1.0f, false, "D", "00:00:00", false},
      {"cruising in a zone", 63.6f, 40.0f, 100.0f, 2, 187.9f, 60, "64", 63.6f / 140.0f, 0.4f, false, "D", "00:03:07",
       true},
      {"reversing, low", 7.2f, 12.0f, 80.0f, -1, 3725.0f, 0, "7", 7.2f / 140.0f, 0.15f, true, "R", "01:02:05", false},
      {"past the dial's end", 180.0f, 0.0f, 100.0f, 4, 59.99f, 80, "180", 1.0f, 0.0f, true, "D", "00:00:59", true},
      {"an empty tank of no size", 30.0f, 5.0f, 0.0f, 0, 0.0f, 0, "30", 30.0f / 140.0f, 0.0f, true, "D", "00:00:00",
       false},
  };
  for (const Case& c : cases) {
    // A new world for each case, so no reading can be left over from the case before.
    DashWorld s;
    s.vehicle->speed = c.speed;
    s.vehicle->fuelTank = c.fuel;
    s.vehicle->fuelCapacity = c.capacity;
    s.vehicle->currentGear = c.gear;
    s.handler->GameTime = c.levelTime;
    // Holds the level clock at the value just set. Were it to run, a frame of a sixtieth of a
    // second would carry 59.99 past the minute and the clock would read 00:01:00.
    s.handler->countTime = false;
    s.handler->currentSpeedLimit = c.limit;
    s.Frames(1);
    EXPECT_EQ(s.dash->speedText->text, c.speedText) << c.name;
    EXPECT_NEAR(s.dash->speedDial->fillAmount, c.dial, 1e-4f) << c.name;
    EXPECT_NEAR(s.dash->fuelFill->fillAmount, c.fuelShare, 1e-4f) << c.name;
    EXPECT_EQ(s.dash->fuelFill->color, c.lowFuel ? game::Dashboard::kLowFuelColour : game::Dashboard::kFuelColour)
        << c.name;
    EXPECT_EQ(s.dash->gearText->text, c.gearText) << c.name;
    EXPECT_EQ(s.dash->clockText->text, c.clock) << c.name;
    EXPECT_EQ(s.dash->limitSign->activeSelf(), c.sign) << c.name;
    // The figure matters only while the sign is up, so its text is left unchecked when there is no
    // limit.
    if (c.sign) EXPECT_EQ(s.dash->limitText->text, std::to_string(c.limit)) << c.name;
  }
}

TEST(Dashboard, TheLimitSignGoesWhenTheLimitIsLifted) {
  DashWorld s;
  s.handler->currentSpeedLimit = 40;
  s.Frames(1);
  // Without this check the test would also pass for a sign that had never appeared.
  ASSERT_TRUE(s.dash->limitSign->activeSelf());
  s.handler->currentSpeedLimit = 0;
  s.Frames(1);
  EXPECT_FALSE(s.dash->limitSign->activeSelf());
}
