// The fuel station of the ActivityYard: the panel's amount, price and colour, payment by coins,
// by the advert and the fixed full tank, the refill that holds the bus a fixed step a frame and
// lets it go just above a full tank, the activity it reports only inside an activity area, and the
// same panel opened by a fuel stop on the road.

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/admanager.h"
#include "game/world/activities/ActivityStop.h"
#include "game/world/activities/ActivityYardScene.h"
#include "game/world/activities/FuelStationSystem.h"

using game::FuelStationSystem;

namespace {

// Drives the yard's fuel station through its buy methods and checks the panel, the tank, the coins
// and the bus after each one. The usual path is to open the panel with a given tank and slider
// share, pay, and step frames until the refill reports it is over. The tank has to be set before
// the panel opens, because the missing fuel is worked out at that moment, and a frame has to pass
// after the slider moves before the price is read. Tests that compare saved balances write the
// coins to the save file first and read them back from it.
class FuelStation : public activity_test::ActivityYard {
 protected:
  FuelStationSystem& System() { return Get<FuelStationSystem>("GameController"); }
  engine::Slider& FuelSlider() { return Get<engine::Slider>("Canvas/FuelStationPanel/FuelSlider"); }
  std::string TextAt(const std::string& path) { return Get<engine::Text>(path).text; }

  // Opens the panel as the pumps' zone does, with `tank` units in the tank, and sets the slider.
  void OpenPanel(float tank, float share) {
    Vehicle()->fuelTank = tank;
    // A refused payment leaves the panel up, so it is switched off first; otherwise the next line
    // would activate nothing and the missing fuel of the previous case would stay.
    handler->FuelStationPanel->SetActive(false);
    handler->FuelStationPanel->SetActive(true);  // works out the missing fuel as it opens
    FuelSlider().SetValue(share);
    // The amount, price and colour are read only after this frame, when they have caught up with
    // the slider.
    te.Frames(1);
  }
  bool Refilling() { return System().refilling(); }
  bool RunRefillOut() {
    // Twenty seconds is a ceiling, not the expected time: an empty tank needs about 100 / 0.15 =
    // 667 steps, near 11 s at 60 frames a second. False comes back only when the refill is stuck.
    return RunUntil([&] { return !Refilling(); }, 20.0);
  }
  // A balance as the save file holds it.
  void SetCoins(int coins) {
    Coins() = coins;
    // SavedCoins loads the file over the balance in memory, so without this save a refused
    // purchase would be compared with an older balance.
    game::SaveLoadManager::SaveGame();
  }
  // The balance as the save file holds it.
  int SavedCoins() {
    // Reloading discards the balance in memory, so a purchase that took coins without saving them
    // fails the check.
    game::SaveLoadManager::LoadGame();
    return Coins();
  }
};

}  // namespace

TEST_F(FuelStation, ThePanelShowsTheMissingFuelChosenItsPriceAndAColourWhoseRedWrapsAsAByte) {
  // The missing fuel is 100 less the tank, the amount is the slider's share of it and each unit
  // costs 4 coins. With 62.5 in the tank, 37.5 is missing, half of that is 18.75 and the price is
  // 75.0. At the same half, green is 127.5 cut to 127, and red is about 5 - 127 = -122, which
  // wraps to 134.
  struct Case {
    float tank, share;
    std::string litres, cost;
    float price;
    int red, green;
  };
  // Red is 5 - 255 t taken modulo 256: 5 at an empty slider, 6 at a full one.
  const std::vector<Case> cases = {
      {12.0f, 1.0f, "88.00 LITTER", "352.0", 352.0f, 6, 255},
      {12.0f, 0.0f, "0.00 LITTER", "0.0", 0.0f, 5, 0},
      {62.5f, 0.5f, "18.75 LITTER", "75.0", 75.0f, 134, 127},
      {90.625f, 1.0f, "9.38 LITTER", "37.5", 37.5f, 6, 255},
  };
  for (const Case& c : cases) {
    OpenPanel(c.tank, c.share);
    const std::string name = std::to_string(c.tank) + " units, slider " + std::to_string(c.share);
    EXPECT_NEAR(System().requiredFuel(), 100.0f - c.tank, 1e-4f) << name;
    EXPECT_EQ(TextAt("Canvas/FuelStationPanel/Amount"), c.litres) << name;
    EXPECT_EQ(TextAt("Canvas/FuelStationPanel/Cost"), c.cost) << name;
    EXPECT_EQ(TextAt("Canvas/FuelStationPanel/BuyBtn/Label"), c.cost) << name;
    EXPECT_NEAR(System().price, c.price, 1e-3f) << name;
    EXPECT_EQ(System().color.r, c.red) << name;
    EXPECT_EQ(System().color.g, c.green) << name;
    EXPECT_EQ(System().color.b, 0) << name;
    EXPECT_FLOAT_EQ(Get<engine::Image>("Canvas/FuelStationPanel/FuelSlider/Indicator").fillAmount, c.share) << name;
    // The pump's display grows with the slider; the gauge follows the tank.
    const float display = At("FuelStation/Pump/Display")->transform().localScale().z;
    // The scale never reaches zero: it runs from 0.03 at an empty slider through 0.515 at half to
    // 1 at a full one.
    EXPECT_NEAR(display, 0.03f + 0.97f * c.share, 1e-3f) << name;
    engine::AnimationState* gauge = Get<engine::Animation>("Canvas/FuelStationPanel/Gauge").state("TankGauge");
    ASSERT_NE(gauge, nullptr);
    // The clip's normalised time serves as the needle's position, so 62.5 units stand at 0.625 of
    // TankGauge wherever the slider is.
    EXPECT_NEAR(gauge->normalizedTime(), c.tank / 100.0f, 1e-4f) << name;
  }
}

TEST_F(FuelStation, PayingWithCoinsNeedsTheWholePriceButTakesOnlyItsWholeCoins) {
  struct Case {
    float tank, share;
    int balance;
    bool pays;
    int left;
  };
  const std::vector<Case> cases = {
      {90.625f, 1.0f, 37, false, 37},  // 37.5 coins: 37 is not enough...
      {90.625f, 1.0f, 38, true, 1},    // ...38 is, and 37 are taken
      {12.0f, 0.0f, 0, true, 0},       // nothing chosen: free, and the tank still fills
      {12.0f, 1.0f, 352, true, 0},
  };
  for (const Case& c : cases) {
    OpenPanel(c.tank, c.share);
    SetCoins(c.balance);
    System().BuyFuelWithCoin();
    const std::string name = std::to_string(c.balance) + " coins for " + std::to_string(System().price);
    EXPECT_EQ(Refilling(), c.pays) << name;
    EXPECT_EQ(Shown("Canvas/FuelStationPanel"), !c.pays) << name << ": the panel stays up when the coins fall short";
    EXPECT_EQ(Shown("FuelStation/Pump/Nozzle"), c.pays) << name;
    // A refused case has no refill and passes straight through. A paid one must be waited out,
    // because the station refuses the next case's payment while the tank is still filling.
    ASSERT_TRUE(RunRefillOut()) << name;
    EXPECT_EQ(SavedCoins(), c.left) << name;
    // The slider sets the price but not the amount delivered, so even the free purchase at share 0
    // ends above 100.
    if (c.pays) EXPECT_GT(Vehicle()->fuelTank, 100.0f) << name << ": the refill always fills the tank";
  }
}

TEST_F(FuelStation, TheRefillHoldsTheBusAndAddsAFixedStepEachFrameUpToJustAboveAFullTank) {
  OpenPanel(12.0f, 1.0f);
  // Engine and controls start off, so finding both on at the end proves that the refill switched
  // them on.
  Vehicle()->engineRunning = false;
  Vehicle()->canControl = false;
  System().BuyFuelWithCoin();
  EXPECT_EQ(Instruction(), "PLEASE WAIT FUEL IS FILLING");
  EXPECT_TRUE(Shown("Canvas/InstructionPanel"));
  EXPECT_TRUE(Body().isKinematic);
  ASSERT_NE(te->world().Find("Fuel(Clone)"), nullptr) << "the refuelling sound plays on its own emitter";
  EXPECT_NEAR(Vehicle()->fuelTank, 12.15f, 1e-3f) << "the first step comes with the purchase";

  int frames = 0;
  float last = Vehicle()->fuelTank;
  // The cap of 1000 frames ends the loop if the refill never finishes; a working one needs about
  // 587.
  while (Refilling() && frames < 1000) {
    te.Frames(1);
    ++frames;
    // The frame that ends the refill adds no fuel, so the step is checked only while the refill is
    // still running.
    if (Refilling()) {
      EXPECT_NEAR(Vehicle()->fuelTank - last, FuelStationSystem::kRefillPerFrame, 1e-3f) << "frame " << frames;
      EXPECT_TRUE(Body().isKinematic) << "frame " << frames;
    }
    last = Vehicle()->fuelTank;
  }
  // 12.15 + 0.15 n > 100 first at n = 586, seen the frame after: a fill counted in frames, about
  // 10 s at 60 frames a second.
  EXPECT_NEAR(frames, 587, 1);
  EXPECT_GT(Vehicle()->fuelTank, 100.0f);
  // The last step starts from a tank not above 100, so the overshoot is at most one step.
  EXPECT_LE(Vehicle()->fuelTank, 100.0f + FuelStationSystem::kRefillPerFrame);
  EXPECT_EQ(Objective(), "FUEL HAS REFILED NOW YOU CAN MOVE AHEAD");
  EXPECT_TRUE(Shown("Canvas/ObjectivePanel"));
  EXPECT_FALSE(Body().isKinematic);
  EXPECT_TRUE(Vehicle()->engineRunning);
  EXPECT_TRUE(Vehicle()->canControl) << "a bus given back with its engine on but no controls stands forever";
  EXPECT_EQ(te->world().Find("Fuel(Clone)"), nullptr) << "the refuelling sound stops";
  EXPECT_FALSE(Shown("FuelStation/Pump/Nozzle"));
  EXPECT_TRUE(Shown("Canvas/GameplayPanel"));
  EXPECT_TRUE(Shown("Canvas/WheelInput"));
  EXPECT_FALSE(Shown("Canvas/InstructionPanel"));
  // The bar's fill is not cut off at 1: a tank of 100.05 gives 1.0005, which the tolerance tells
  // apart from 1.
  EXPECT_NEAR(Get<engine::Image>("Canvas/FuelFlow/RefillBar/Fill").fillAmount, Vehicle()->fuelTank / 100.0f, 1e-4f);
}

TEST_F(FuelStation, ATankAtOrAboveFullStillRunsTheRefillForOneStepOrNone) {
  struct Case {
    float tank, after;
  };
  // A step is added as long as the tank is not above 100, so exactly 100 gets one more and ends at
  // 100.15, while 100.2 gets none.
  const std::vector<Case> cases = {{100.0f, 100.15f}, {100.2f, 100.2f}};
  for (const Case& c : cases) {
    OpenPanel(c.tank, 1.0f);
    System().BuyFuelWithVideo();
    EXPECT_EQ(Instruction(), "PLEASE WAIT FUEL IS FILLING") << c.tank;
    ASSERT_TRUE(RunUntil([&] { return !Refilling(); }, 0.1)) << c.tank << ": done on its first step";
    EXPECT_NEAR(Vehicle()->fuelTank, c.after, 1e-4f) << c.tank;
    EXPECT_EQ(Objective(), "FUEL HAS REFILED NOW YOU CAN MOVE AHEAD") << c.tank;
  }
}

TEST_F(FuelStation, ASecondPaymentWhileTheTankFillsIsRefused) {
  OpenPanel(12.0f, 1.0f);
  Coins() = 1000;
  System().BuyFuelWithCoin();
  te.Frames(1);
  // Taken after the first purchase has already added fuel, so the difference below covers a single
  // frame. Two refills running together would add 0.30 in it instead of 0.15.
  const float tank = Vehicle()->fuelTank;
  System().BuyFuelWithCoin();
  System().BuyFuelWithVideo();
  te.Frames(1);
  EXPECT_EQ(Coins(), 1000 - 352) << "one tank, paid once";
  EXPECT_NEAR(Vehicle()->fuelTank - tank, FuelStationSystem::kRefillPerFrame, 1e-3f) << "one refill, not two";
  ASSERT_TRUE(RunRefillOut());
  OpenPanel(50.0f, 1.0f);
  System().BuyFuelWithCoin();
  EXPECT_TRUE(Refilling()) << "once the tank is full the station sells again";
}

TEST_F(FuelStation, TheFullTankButtonSetsExactlyAHundredForFourHundredCoinsAndNothingElse) {
  struct Case {
    int balance;
    float tank;
    int left;
  };
  const std::vector<Case> cases = {{399, 3.0f, 399}, {400, 100.0f, 0}, {1000, 100.0f, 600}};
  for (const Case& c : cases) {
    Vehicle()->fuelTank = 3.0f;
    SetCoins(c.balance);
    // This purchase ignores the slider and needs no open panel: it costs a flat 400 coins and sets
    // the tank at once, so it ends on exactly 100 where a refill ends just above.
    System().BuyFuel();
    te.Frames(1);
    EXPECT_FLOAT_EQ(Vehicle()->fuelTank, c.tank) << c.balance;
    EXPECT_EQ(SavedCoins(), c.left) << c.balance;
    EXPECT_FALSE(Refilling()) << c.balance;
    EXPECT_FALSE(Shown("Canvas/FuelFlow")) << c.balance;
    EXPECT_FALSE(Shown("Canvas/InstructionPanel")) << c.balance;
  }
}

TEST_F(FuelStation, OnlyAPurchaseInsideAnActivityAreaReportsTheActivityASecondLater) {
  for (const bool inside : {false, true}) {
    // The report from a purchase inside the area leaves this panel up, so each pass starts by
    // hiding it.
    handler->ActivityPanel->SetActive(false);
    // A slider at zero makes the purchase free, so the pass does not depend on the balance.
    OpenPanel(40.0f, 0.0f);
    handler->activityArea = inside;
    System().BuyFuelWithCoin();
    // The checks at 0.9 s and 1.1 s bracket the one-second delay. The refill from 40 units takes
    // about 400 frames, so it is still running at both.
    RunFor(0.9);
    EXPECT_FALSE(Shown("Canvas/ActivityPanel")) << inside;
    RunFor(0.2);
    EXPECT_EQ(Shown("Canvas/ActivityPanel"), inside) << inside;
    ASSERT_TRUE(RunRefillOut());
  }
}

TEST_F(FuelStation, TheAdvertButtonAsksForRewardSixAndItsRewardRefillsWithoutCoins) {
  auto* ads = te->world().FindObjectOfType<game::admanager>();
  ASSERT_NE(ads, nullptr);
  OpenPanel(30.0f, 1.0f);
  Coins() = 0;
  // Paying by advert takes two calls: this one only requests the advert, and BuyFuelWithVideo,
  // called further down in place of the reward, starts the refill.
  System().BuyFuelVideo();
  ASSERT_FALSE(ads->requests.empty());
  EXPECT_EQ(ads->requests.back(), "ShowRewardedVideAdGeneric(6)");
  EXPECT_FALSE(Refilling()) << "the advert has not been watched yet";
  System().BuyFuelWithVideo();
  EXPECT_TRUE(Refilling());
  EXPECT_FALSE(Shown("Canvas/FuelStationPanel"));
  ASSERT_TRUE(RunRefillOut());
  EXPECT_EQ(SavedCoins(), 0);
  EXPECT_GT(Vehicle()->fuelTank, 100.0f);
}

TEST_F(FuelStation, AFuelStopOnTheRoadOpensTheSamePanelWhosePurchaseRefillsAndLetsTheBusGo) {
  // A stop flagged as a fuel area, as a level places one on its road; the bus drives in at speed.
  engine::GameObject& stopObject = te->world().CreateObject("FuelStop");
  stopObject.AddComponent<engine::BoxCollider>().isTrigger = true;
  auto& stop = stopObject.AddComponent<game::ActivityStop>();
  stop.FuelArea = true;
  SetCoins(1000);
  Vehicle()->fuelTank = 30.0f;
  Vehicle()->engineRunning = true;
  Vehicle()->canControl = true;
  Body().SetVelocity({0, 0, 8});
  ASSERT_FALSE(Shown("Canvas/FuelStationPanel"));
  // The trigger is called by hand, so the stop reacts at once and no physics step is needed to
  // bring the bus into the box.
  stop.OnTriggerEnter(BusCollider());

  EXPECT_TRUE(Shown("Canvas/FuelStationPanel"));
  EXPECT_FALSE(Shown("Canvas/GameplayPanel"));
  EXPECT_FALSE(Shown("Canvas/WheelInput"));
  EXPECT_TRUE(Body().isKinematic);
  EXPECT_EQ(Body().velocity(), glm::vec3(0.0f));
  EXPECT_FALSE(Vehicle()->engineRunning);
  EXPECT_FALSE(stopObject.activeSelf()) << "the stop fires once";
  EXPECT_NEAR(System().requiredFuel(), 70.0f, 1e-4f) << "the panel works out the missing fuel as it opens";

  FuelSlider().SetValue(0.5f);
  te.Frames(1);
  EXPECT_NEAR(System().price, 140.0f, 1e-3f) << "35 litres at 4 coins";
  System().BuyFuelWithCoin();
  EXPECT_FALSE(Shown("Canvas/FuelStationPanel"));
  ASSERT_TRUE(RunRefillOut());
  // Half of the missing 70 units is 35, which costs 140 of the 1000 coins.
  EXPECT_EQ(SavedCoins(), 860);
  EXPECT_GT(Vehicle()->fuelTank, 100.0f);
  EXPECT_EQ(Objective(), "FUEL HAS REFILED NOW YOU CAN MOVE AHEAD");
  // From here on, what the stop took away has to be back: the body is free again, and the engine,
  // the controls and both driving screens are on.
  EXPECT_FALSE(Body().isKinematic);
  EXPECT_TRUE(Vehicle()->engineRunning);
  EXPECT_TRUE(Vehicle()->canControl);
  EXPECT_TRUE(Shown("Canvas/GameplayPanel"));
  EXPECT_TRUE(Shown("Canvas/WheelInput"));
}
