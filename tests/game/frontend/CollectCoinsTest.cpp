// The coin pick-up on the road: 50 coins a touch of the player's bus until it goes, 2 s after
// the first.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/frontend/CollectCoins.h"
#include "support/TestEngine.h"

// Pays and removes the pick-up in a new engine for each tag and touch count, with the touches made
// as direct OnTriggerEnter calls before any frame runs. A second touch still pays while the object
// waits to go, so two by "Player" give 2 x 50 = 100, while two by "Traffic" give nothing and leave
// model, sparkle and object as they were.
TEST(CollectCoins, EveryTouchOfThePlayersBusPaysFiftyUntilThePickUpGoesTwoSecondsAfterTheFirst) {
  struct Case {
    const char* tag;
    int touches;
    int paid;
  };
  const Case cases[] = {{"Player", 1, 50}, {"Player", 2, 100}, {"Traffic", 2, 0}};
  for (const Case& c : cases) {
    testing_support::TestEngine te;
    engine::World& w = te->world();
    engine::GameObject& pickUp = w.CreateObject("Coin");
    auto& coins = pickUp.AddComponent<game::CollectCoins>();
    engine::GameObject& model = w.CreateObject("Model", &pickUp.transform());
    engine::GameObject& sparkle = w.CreateObject("Sparkle");
    sparkle.SetActive(false);
    coins.particle = &sparkle;
    engine::GameObject& bus = w.CreateObject("Bus");
    bus.SetTag(c.tag);
    auto& collider = bus.AddComponent<engine::BoxCollider>();
    const int before = game::SaveData::Instance->UserCoins;
    for (int t = 0; t < c.touches; ++t) coins.OnTriggerEnter(collider);
    // The record is loaded again before the comparison, so coins added in memory but not saved
    // would not count.
    game::SaveLoadManager::LoadGame();
    EXPECT_EQ(game::SaveData::Instance->UserCoins - before, c.paid) << c.tag << " x" << c.touches;
    const bool taken = c.paid > 0;
    EXPECT_EQ(sparkle.activeSelf(), taken) << c.tag;
    EXPECT_EQ(model.activeSelf(), !taken) << c.tag;
    // Checks at 1.9 s and 2.1 s bracket the two-second removal.
    te->RunSeconds(1.9);
    EXPECT_FALSE(w.FindByPath("Coin") == nullptr) << c.tag;
    te->RunSeconds(0.2);
    EXPECT_EQ(w.FindByPath("Coin") == nullptr, taken) << c.tag;
  }
}
