// The main-menu garage: buying buses, paints, wraps, rims and rating steps against the balance,
// what a refused purchase leaves, what is saved, and how the bus on show is dressed.

#include "game/garage/GarageTestScene.h"

using garage_test::GarageScene;

// Each test starts the garage, sets ownership and coins through the fixture, then calls the
// manager's operations as button presses would. Results are checked on two sides: the record,
// mostly after a reload, and the objects on show. Starting the garage again within a test shows
// what a returning player would find. The bus being viewed and the bus chosen in the record are
// separate values, and several tests depend on them differing.
TEST_F(GarageScene, TheFirstStartMakesOneRecordPerBusAndLaterStartsAddNone) {
  Record().PrivacyPolicy = false;
  StartGarage();
  ASSERT_EQ(Reloaded().busDatas.size(), 3u);
  EXPECT_FALSE(Bus(0).unlocked);
  EXPECT_TRUE(Shown("Canvas/BuyBtn"));
  EXPECT_EQ(TextAt("Canvas/BuyBtn/Price"), "5000");
  StartGarage();
  StartGarage();
  EXPECT_EQ(Reloaded().busDatas.size(), 3u);
}

TEST_F(GarageScene, ABusIsBoughtWithItsWholePriceOnceAndBecomesTheChosenBus) {
  struct Case {
    const char* name;
    int coins;
    bool bought;
  };
  const Case cases[] = {{"one coin short", 24999, false}, {"exact", 25000, true}};
  for (const Case& c : cases) {
    // A blank record for each case keeps a purchase or balance from one case out of the next.
    Record() = game::SaveData();
    Record().PrivacyPolicy = true;
    StartGarage();
    SetCoins(c.coins);
    Garage().SelectBus(2);
    Garage().BuyBus();
    EXPECT_EQ(Reloaded().busDatas[2].unlocked, c.bought) << c.name;
    EXPECT_EQ(Record().UserCoins, c.bought ? 0 : c.coins) << c.name;
    EXPECT_EQ(Record().currentBus, c.bought ? 2 : 0) << c.name;
    EXPECT_EQ(Shown("Canvas/NotEnoughCoinPanel"), !c.bought) << c.name;
    EXPECT_EQ(Shown("Canvas/BuyBtn"), !c.bought) << c.name;
    EXPECT_EQ(TextAt("Canvas/Coins"), std::to_string(Record().UserCoins)) << c.name;
  }
  // Bought already: a second press takes nothing.
  SetCoins(30000);
  Garage().SelectBus(2);
  // Bus 2 is still owned from the last case, and 30000 coins would cover its 25000 again, so an
  // unchanged balance shows that ownership is checked and not just the price.
  Garage().BuyBus();
  EXPECT_EQ(Reloaded().UserCoins, 30000);
}

TEST_F(GarageScene, PagingWrapsAroundAndOnlyAnOwnedBusBecomesTheChosenOne) {
  StartGarage();
  Own(1);
  Garage().Pre();
  // The manager's currentBus is the bus on view. Going back from 0 wraps to 2, but bus 2 is not
  // owned, so the record's currentBus stays at 0.
  EXPECT_EQ(Garage().currentBus, 2);
  EXPECT_TRUE(Shown("Garage/Bus2"));
  EXPECT_FALSE(Shown("Garage/Bus0"));
  EXPECT_EQ(Reloaded().currentBus, 0);
  // Two steps go from 2 through 0 to 1, which is owned and is therefore saved as the chosen bus.
  Garage().Next();
  Garage().Next();
  EXPECT_EQ(Garage().currentBus, 1);
  EXPECT_EQ(Reloaded().currentBus, 1);
  EXPECT_FALSE(Shown("Canvas/BuyBtn"));
  EXPECT_TRUE(Shown("Canvas/UpgradeBtnSpec"));
  EXPECT_TRUE(At("Canvas/Tabs/RimBtn").GetComponent<engine::Button>()->interactable);
  // This moves on to bus 2, which is not owned: its rims tab is disabled and the record keeps bus
  // 1.
  Garage().Next();
  EXPECT_FALSE(At("Canvas/Tabs/RimBtn").GetComponent<engine::Button>()->interactable);
  EXPECT_EQ(Reloaded().currentBus, 1);
}

TEST_F(GarageScene, PaintsAreBoughtOnceAndTheLastBoughtIsTheOneRestored) {
  StartGarage();
  Own(0);
  // Two paints at 1000 each leave 500, too little for a third, so choosing paint 2 again works
  // only because it is already owned.
  SetCoins(2500);
  Garage().SelectBus(0);
  Garage().ChangeBusPaint(2);
  Garage().ChangeBusPaint(1);
  EXPECT_EQ(Reloaded().UserCoins, 500);
  EXPECT_EQ(Body(0).color, glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(Body(0).mainTexture, te->assets().GetTexture("PlainWhite"));
  EXPECT_FALSE(Shown("Canvas/PaintsOptions/Paint1/Lock"));
  EXPECT_TRUE(Shown("Canvas/PaintsOptions/Paint1/Selected"));
  // Paint 2 again is free; paint 1 stays the last one bought.
  Garage().ChangeBusPaint(2);
  EXPECT_EQ(Reloaded().UserCoins, 500);
  // The body shows paint 2 while PaintId stays at 1, since putting on an owned paint does not
  // change the record. That is why the restart below brings back green.
  EXPECT_EQ(Body(0).color, glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(Bus(0).PaintId, 1);
  EXPECT_FALSE(Bus(0).wrapsActive);
  StartGarage();
  EXPECT_EQ(Body(0).color, glm::vec4(0, 1, 0, 1));
}

TEST_F(GarageScene, APurchaseTheBusCannotShowTakesNoCoins) {
  StartGarage();
  Own(0);
  // The balance covers all four requests together, so a lack of coins cannot be the reason nothing
  // is taken. RimsId keeps 8, the value a new record carries.
  SetCoins(5000);
  Garage().SelectBus(0);
  Garage().ChangeBusPaint(3);  // the bus has three paints
  Garage().ChangeWrap(2);      // and two wraps
  Garage().ChangeRims(4);      // and three rim sets
  Garage().Upgrade("Speed");
  EXPECT_EQ(Reloaded().UserCoins, 5000);
  EXPECT_EQ(Bus(0).RimsId, 8);
}

TEST_F(GarageScene, OneWrapIsOwnedAtATimeAndGoingBackCostsAgain) {
  StartGarage();
  Own(0);
  SetCoins(2000);
  Garage().SelectBus(0);
  // A new record wears wrap 0. Each change of wrap costs 1000, so 2000 coins pay for going to 1
  // and back to 0, and the third change is refused.
  EXPECT_EQ(Body(0).mainTexture, te->assets().GetTexture("WrapStripes"));
  Garage().ChangeWrap(1);
  EXPECT_EQ(Reloaded().UserCoins, 1000);
  EXPECT_EQ(Bus(0).wrapsId, 1);
  EXPECT_EQ(Body(0).mainTexture, te->assets().GetTexture("WrapFlames"));
  EXPECT_EQ(Body(0).color, glm::vec4(1.0f));
  Garage().ChangeWrap(1);
  EXPECT_EQ(Reloaded().UserCoins, 1000);
  Garage().ChangeWrap(0);
  EXPECT_EQ(Reloaded().UserCoins, 0);
  Garage().ChangeWrap(1);
  EXPECT_EQ(Reloaded().UserCoins, 0);
  EXPECT_EQ(Bus(0).wrapsId, 0);
  EXPECT_TRUE(Shown("Canvas/NotEnoughCoinPanel"));
}

TEST_F(GarageScene, ARimSetIsBoughtWithFiveHundredAndReplacesTheOwnWheels) {
  StartGarage();
  Own(0);
  SetCoins(500);
  Garage().SelectBus(0);
  Garage().ChangeRims(2);
  EXPECT_EQ(Reloaded().UserCoins, 0);
  EXPECT_EQ(Bus(0).RimsId, 2);
  EXPECT_TRUE(Bus(0).unlockedRims[2]);
  EXPECT_FALSE(Drawn("Garage/Bus0/FL0"));
  EXPECT_TRUE(Shown("Garage/Bus0/RL2"));
  EXPECT_FALSE(Shown("Garage/Bus0/RL1"));
  // The own wheels cost nothing and leave the bought set the one restored.
  Garage().ChangeRims(0);
  EXPECT_TRUE(Drawn("Garage/Bus0/FL0"));
  EXPECT_FALSE(Shown("Garage/Bus0/RL2"));
  // Set 1 is refused at a balance of 0 and RimsId stays at 2. The restart then shows set 2,
  // although the own wheels were the last ones put on.
  Garage().ChangeRims(1);
  EXPECT_TRUE(Shown("Canvas/NotEnoughCoinPanel"));
  EXPECT_EQ(Reloaded().busDatas[0].RimsId, 2);
  StartGarage();
  EXPECT_TRUE(Shown("Garage/Bus0/RL2"));
}

TEST_F(GarageScene, EachRatingRisesByAStepForFiveHundredUpToItsCap) {
  StartGarage();
  Own(0);
  // Five steps of 0.2 take the engine from 0.15 to 1.15 for 2500 coins. The brakes start less than
  // a step below the cap of 2, so the first press pays the full 500 for the last 0.05 and the
  // second takes nothing.
  Bus(0).engine = 0.15f;
  Bus(0).brakes = 1.95f;
  game::SaveLoadManager::SaveGame();
  SetCoins(5000);
  Garage().SelectBus(0);
  for (int i = 0; i < 5; ++i) Garage().Upgrade("Engine");
  EXPECT_NEAR(Reloaded().busDatas[0].engine, 1.15f, 1e-4f);
  EXPECT_EQ(Record().UserCoins, 2500);
  EXPECT_EQ(TextAt("Canvas/Upgrades/EnginePer"), "115%");
  // The bar receives the rating itself, here 1.15, not a share of the cap.
  EXPECT_FLOAT_EQ(At("Canvas/Upgrades/Engine").GetComponent<engine::Image>()->fillAmount, Bus(0).engine);
  Garage().Upgrade("Brakes");
  Garage().Upgrade("Brakes");
  EXPECT_FLOAT_EQ(Reloaded().busDatas[0].brakes, 2.0f);
  EXPECT_EQ(Record().UserCoins, 2000);
  EXPECT_EQ(TextAt("Canvas/Upgrades/BrakePer"), "200%");
  SetCoins(499);
  Garage().Upgrade("Handling");
  EXPECT_TRUE(Shown("Canvas/NotEnoughCoinPanel"));
  EXPECT_EQ(Reloaded().UserCoins, 499);
}

TEST_F(GarageScene, TheUpgradeButtonOpensTheBarsFirstAndThenBuysTheChosenRating) {
  StartGarage();
  Own(0);
  SetCoins(500);
  Garage().SelectBus(0);
  // New records get random ratings, so the result is compared with the starting value and not with
  // a constant.
  const float before = Bus(0).accerlation;
  // While the bars are closed, the first press only opens them with Engine chosen and takes no
  // coins. A later press buys whichever rating is chosen by then.
  Garage().Upgrade();
  EXPECT_TRUE(Shown("Canvas/Upgrades"));
  EXPECT_EQ(Garage().currentUpgradeType, "Engine");
  EXPECT_EQ(Reloaded().UserCoins, 500);
  Garage().OperUpgradePanel("Accerlation");
  Garage().Upgrade();
  EXPECT_NEAR(Reloaded().busDatas[0].accerlation, before + 0.2f, 1e-4f);
  EXPECT_EQ(Record().UserCoins, 0);
}

TEST_F(GarageScene, TheRimsTabTurnsTheCameraToTheWheelsAndThePaintsTabBringsItBack) {
  StartGarage();
  Own(0);
  Garage().SelectBus(0);
  const glm::vec3 rest = At("Garage/Camera").transform().position();
  Garage().ChangeOptionsUi("Rims");
  EXPECT_TRUE(Garage().ChangesAngle());
  EXPECT_FALSE(Shown("Canvas/NextBtn"));
  EXPECT_TRUE(Shown("Canvas/Tabs/RimBtn/Mark"));
  te->RunSeconds(3.0);
  EXPECT_LT(glm::distance(At("Garage/Camera").transform().position(), glm::vec3(2, 1, -5)), 0.01f);
  Garage().ChangeOptionsUi("Wraps");
  EXPECT_FALSE(Shown("Canvas/NextBtn"));  // only the paints tab brings the paging back
  EXPECT_FALSE(Garage().ChangesAngle());
  EXPECT_TRUE(Garage().resetAngle);
  // The way back is checked more loosely: after 1.6 s the return must have ended, with the camera
  // within one unit of its resting place.
  te->RunSeconds(1.6);
  EXPECT_FALSE(Garage().resetAngle);
  EXPECT_LT(glm::distance(At("Garage/Camera").transform().position(), rest), 1.0f);
  Garage().ChangeOptionsUi("Paints");
  EXPECT_TRUE(Shown("Canvas/NextBtn"));
  EXPECT_FALSE(Shown("Canvas/Tabs/RimBtn/Mark"));
}
