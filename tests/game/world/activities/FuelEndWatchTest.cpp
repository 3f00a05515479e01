// Running dry in the ActivityYard: an empty tank brings up the fuel-out panel and its count; the
// level fails when the count ends still dry, and fuel bought in time takes the panel down and
// keeps the level going.

#include <string>

#include "engine/ui/Text.h"
#include "game/world/activities/ActivityYardScene.h"
#include "game/world/activities/FuelStationSystem.h"
#include "packages/vehicle/PlayerDriver.h"

namespace {

class RunningDry : public activity_test::ActivityYard {
 protected:
  std::string Count() { return Get<engine::Text>("Canvas/FuelEndPanel/Count").text; }
};

}  // namespace

TEST_F(RunningDry, TheBusBurnsFuelAsItDrivesAndAnEmptyTankFailsTheLevelSevenSecondsLater) {
  Vehicle()->engineRunning = true;
  Vehicle()->canControl = true;
  Vehicle()->fuelTank = 0.2f;
  // The accelerator floored by hand rather than by the player's pedals.
  Vehicle()->gameObject().GetComponent<vehicle::PlayerDriver>()->SetEnabled(false);
  Vehicle()->controls.throttle = 1.0f;
  RunFor(0.5);
  EXPECT_NEAR(Vehicle()->fuelTank, 0.2f - 0.5f * 0.082f, 0.005f) << "the engine burns fuel as it drives";
  EXPECT_FALSE(Shown("Canvas/FuelEndPanel"));
  ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/FuelEndPanel"); }, 1.0));
  EXPECT_LT(Vehicle()->fuelTank, 0.1f);
  EXPECT_EQ(Count(), "7");
  RunFor(3.5);
  EXPECT_EQ(Count(), "4");
  EXPECT_FALSE(handler->failed);
  ASSERT_TRUE(RunUntil([&] { return handler->failed; }, 4.0));
  EXPECT_TRUE(Shown("Canvas/LevelFailedPanel"));
  RunFor(0.1);
  EXPECT_FALSE(Shown("Canvas/FuelEndPanel")) << "the fail panel takes over";
}

TEST_F(RunningDry, AFullTankBoughtDuringTheCountTakesThePanelDownAndTheLevelGoesOn) {
  Vehicle()->fuelTank = 0.0f;
  te.Frames(1);
  ASSERT_TRUE(Shown("Canvas/FuelEndPanel"));
  RunFor(3.0);
  Coins() = 500;
  Get<game::FuelStationSystem>("GameController").BuyFuel();
  te.Frames(1);
  EXPECT_FALSE(Shown("Canvas/FuelEndPanel"));
  EXPECT_EQ(Coins(), 100);
  RunFor(6.0);
  EXPECT_FALSE(handler->failed);
  // Dry again later: a fresh count from 7.
  Vehicle()->fuelTank = 0.0f;
  te.Frames(1);
  EXPECT_TRUE(Shown("Canvas/FuelEndPanel"));
  EXPECT_EQ(Count(), "7");
}
