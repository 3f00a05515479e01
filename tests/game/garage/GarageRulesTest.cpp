// The garage's shared rules: prices against the balance, the records made once, what counts as
// owned, the ratings' cap and which bus a level may use.

#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "game/core/SaveData.h"
#include "game/garage/GarageRules.h"

using game::GarageRules;

// Calls the static rules directly on plain values and records, with no engine, scene or save file.
// Most tests are tables of cases placed on either side of a limit, such as a balance one coin
// short or a rating at the cap. The rules for records and drivable buses work on a SaveData passed
// in, so each test builds its own.
TEST(GarageRules, APurchaseNeedsTheWholePriceAndNothingLess) {
  struct Case {
    const char* name;
    int balance;
    int price;
    bool allowed;
  };
  const Case cases[] = {
      {"exact paint", 1000, GarageRules::kPaintPrice, true},
      {"one coin short of a paint", 999, GarageRules::kPaintPrice, false},
      {"exact rims", 500, GarageRules::kRimsPrice, true},
      {"one coin short of rims", 499, GarageRules::kRimsPrice, false},
      {"exact upgrade", 500, GarageRules::kUpgradePrice, true},
      {"exact bus", 25000, 25000, true},
      {"one coin short of a bus", 24999, 25000, false},
      {"a debt buys nothing", -10, 0 + 1, false},
      {"a free item with nothing", 0, 0, true},
      {"a negative price is no refund", 100, -50, false},
  };
  for (const Case& c : cases) EXPECT_EQ(GarageRules::CanAfford(c.balance, c.price), c.allowed) << c.name;
}

TEST(GarageRules, RecordsAreMadeOnceInCatalogueOrderWithRatingsGrowingAlongIt) {
  game::SaveData record;
  // A fixed seed makes the random ratings the same on every run.
  engine::Random random(7);
  EXPECT_EQ(GarageRules::AddMissingRecords(record, 10, random), 10);
  ASSERT_EQ(record.busDatas.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const auto& bus = record.busDatas[static_cast<size_t>(i)];
    const float n = static_cast<float>(i + 1);
    for (float rating : {bus.engine, bus.brakes, bus.accerlation, bus.handling}) {
      // The nth bus, counting from one, gets ratings between 0.1n and 0.2n: 0.4 to 0.8 for the
      // fourth, 1.0 to 2.0 for the tenth. The small margin allows for float rounding.
      EXPECT_GE(rating, 0.1f * n - 1e-5f) << "bus " << i;
      EXPECT_LE(rating, 0.2f * n + 1e-5f) << "bus " << i;
    }
    EXPECT_FALSE(bus.unlocked) << "bus " << i;
    EXPECT_EQ(bus.PaintId, 13);
    EXPECT_EQ(bus.RimsId, 8);
    EXPECT_TRUE(bus.wrapsActive);
  }
  record.busDatas[3].unlocked = true;
  // The whole list is copied, so the second call is shown to change no field of an existing record
  // as well as to add none.
  const auto kept = record.busDatas;
  EXPECT_EQ(GarageRules::AddMissingRecords(record, 10, random), 0);
  EXPECT_EQ(record.busDatas, kept);
  // A save shorter than the catalogue gets only the missing tail.
  record.busDatas.resize(4);
  EXPECT_EQ(GarageRules::AddMissingRecords(record, 10, random), 6);
  EXPECT_EQ(record.busDatas.size(), 10u);
  EXPECT_TRUE(record.busDatas[3].unlocked);
}

TEST(GarageRules, ARatingRisesInStepsUntilItsCap) {
  struct Case {
    float rating;
    bool raisable;
    float raised;
  };
  // A step is 0.2, so 0.15 becomes 0.35, while 1.9 would reach 2.1 and is held at the cap. At or
  // above the cap no raise is allowed, and Raised is not called for those rows.
  const Case cases[] = {{0.15f, true, 0.35f},
                        {1.0f, true, 1.2f},
                        {1.9f, true, GarageRules::kRatingCap},
                        {GarageRules::kRatingCap, false, GarageRules::kRatingCap},
                        {2.4f, false, GarageRules::kRatingCap}};
  for (const Case& c : cases) {
    EXPECT_EQ(GarageRules::CanRaise(c.rating), c.raisable) << c.rating;
    if (c.raisable) EXPECT_NEAR(GarageRules::Raised(c.rating), c.raised, 1e-5f) << c.rating;
  }
}

TEST(GarageRules, ALevelOnlyPutsThePlayerInABusTheyOwn) {
  struct Case {
    const char* name;
    int chosen;
    std::vector<int> owned;
    int driven;
  };
  // The chosen index is used only if it lies in the catalogue and that bus is owned. Otherwise the
  // lowest owned index is taken, so owning 2 and 6 gives 2, and owning none gives 0 even though
  // bus 0 is locked.
  const Case cases[] = {
      {"the chosen bus is owned", 4, {1, 4}, 4},
      {"the chosen bus is not owned: the first owned", 4, {2, 6}, 2},
      {"nothing owned yet: the first bus", 5, {}, 0},
      {"an index past the catalogue", 42, {3}, 3},
      {"a negative index", -1, {}, 0},
  };
  for (const Case& c : cases) {
    game::SaveData record;
    record.busDatas.resize(10);
    for (int i : c.owned) record.busDatas[static_cast<size_t>(i)].unlocked = true;
    record.currentBus = c.chosen;
    EXPECT_EQ(GarageRules::DrivableBus(record, 10), c.driven) << c.name;
  }
  game::SaveData none;
  // With no buses at all the answer is -1, which a caller has to check before using it as an
  // index.
  EXPECT_EQ(GarageRules::DrivableBus(none, 0), -1);
}
