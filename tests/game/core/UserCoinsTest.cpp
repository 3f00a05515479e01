// The coin display: it shows the balance the save file holds, adds pick-ups, and the first one
// shown stays the scene-wide display while it exists.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/core/UserCoins.h"
#include "support/TestEngine.h"

namespace {

game::UserCoins& Display(engine::World& world, const char* name) {
  auto& object = world.CreateObject(name);
  auto& text = object.AddComponent<engine::Text>();
  object.SetActive(false);
  auto& coins = object.AddComponent<game::UserCoins>();
  coins.coinTxt = &text;
  return coins;
}

}  // namespace

TEST(UserCoins, ShowsTheSavedBalanceAsAPlainNumberWithItsSign) {
  struct Case {
    int saved;
    const char* shown;
  };
  const Case cases[] = {{1500, "1500"}, {0, "0"}, {-350, "-350"}};
  for (const Case& c : cases) {
    testing_support::TestEngine te;
    game::SaveData::Instance->UserCoins = c.saved;
    game::SaveLoadManager::SaveGame();
    // A balance changed in memory and never saved is not what the file holds.
    game::SaveData::Instance->UserCoins = 77;
    auto& coins = Display(te->world(), "Coins");
    coins.gameObject().SetActive(true);
    EXPECT_EQ(coins.coinTxt->text, c.shown);
  }
}

TEST(UserCoins, APickUpAddsSavesAndShowsTheNewBalanceEvenForNothing) {
  testing_support::TestEngine te;
  auto& coins = Display(te->world(), "Coins");
  coins.gameObject().SetActive(true);
  coins.AddCoins(50);
  EXPECT_EQ(coins.coinTxt->text, "1550");
  // Even a pick-up of nothing saves: a balance changed in memory reaches the file.
  game::SaveData::Instance->UserCoins = 9;
  coins.AddCoins(0);
  EXPECT_EQ(coins.coinTxt->text, "9");
  game::SaveLoadManager::LoadGame();
  EXPECT_EQ(game::SaveData::Instance->UserCoins, 9);
}

TEST(UserCoins, TheFirstDisplayShownStaysTheInstanceUntilItIsGone) {
  testing_support::TestEngine te;
  game::UserCoins::Instance = nullptr;
  auto& first = Display(te->world(), "First");
  auto& second = Display(te->world(), "Second");
  first.gameObject().SetActive(true);
  second.gameObject().SetActive(true);
  EXPECT_EQ(game::UserCoins::Instance.Get(), &first);
  te->world().Destroy(first.gameObject());
  te.Frames(1);
  second.gameObject().SetActive(false);
  second.gameObject().SetActive(true);
  EXPECT_EQ(game::UserCoins::Instance.Get(), &second);
}
