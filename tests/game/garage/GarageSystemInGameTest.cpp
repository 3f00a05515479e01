// The level's showroom: paging and the camera glide, the bars and prices, buying a bus, the bank
// loan through a rewarded advert, the introduction voices and starting the level.

#include "game/garage/GarageSystemInGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/ads/admanager.h"
#include "game/core/LevelLink.h"
#include "game/core/SaveData.h"
#include "game/core/SaveLoadManager.h"
#include "game/garage/ShowroomLevel.h"
#include "support/TestEngine.h"

namespace {

// The level as the showroom sees it: its buses and the first story level's start.
class FakeLevel : public engine::Component, public game::ShowroomLevel {
 public:
  // Index order has to match the showroom's Buses, because MakeCurrentBus receives the showroom's
  // index and looks it up here.
  std::vector<engine::GameObject*> buses;
  engine::GameObject* loadingPanel = nullptr;
  // Starts at -1, which is no valid index, so a test can tell that no bus was ever handed over.
  int madeCurrent = -1;

  void ShowLoadingPanel(bool shown) override { loadingPanel->SetActive(shown); }
  // An index outside the list returns null before anything changes, so the active bus and
  // madeCurrent stay as they were. Otherwise all buses go off first and then the chosen one goes
  // on, which leaves exactly one active.
  engine::GameObject* MakeCurrentBus(int index) override {
    if (index < 0 || static_cast<size_t>(index) >= buses.size()) return nullptr;
    for (auto* bus : buses) bus->SetActive(false);
    buses[static_cast<size_t>(index)]->SetActive(true);
    madeCurrent = index;
    return buses[static_cast<size_t>(index)];
  }
  // The fixed pose differs from the origin, so a bus found at (40, 0, 12) must have been moved
  // there by StartLevel.
  bool FirstLevelStart(glm::vec3& position, glm::quat& rotation) const override {
    position = {40, 0, 12};
    rotation = glm::quat(1, 0, 0, 0);
    return true;
  }
  void Awake() override { game::LevelLink::Attach(gameObject()); }
};

struct Showroom : ::testing::Test {
  // The showroom object stays inactive while its fields are filled, and Open() switches it on once
  // the save is written. A test that forgets Open() works with a showroom that was never
  // activated.
  void SetUp() override {
    engine::World& world = te->world();
    auto& ads = world.CreateObject("Ads").AddComponent<game::admanager>();
    game::admanager::Instance = &ads;
    level = &world.CreateObject("Level").AddComponent<FakeLevel>();
    level->loadingPanel = &world.CreateObject("LoadingPanel");
    level->loadingPanel->SetActive(false);
    for (int i = 0; i < 3; ++i) level->buses.push_back(&world.CreateObject("LevelBus" + std::to_string(i)));

    root = &world.CreateObject("Showroom");
    root->SetActive(false);
    room = &root->AddComponent<game::GarageSystemInGame>();
    for (int i = 0; i < 3; ++i) room->Buses.push_back(&world.CreateObject("Display" + std::to_string(i)));
    // Prices and bar values run parallel to Buses. For bus 2 the four bars read 0.9, 0.8, 0.6 and
    // 0.4, all different, so a slider wired to the wrong list shows up in the paging test.
    room->busPrice = {3000, 6000, 9000};
    room->busAccerlation = {0.3f, 0.5f, 0.9f};
    room->busSpeed = {0.4f, 0.6f, 0.8f};
    room->busHandling = {0.7f, 0.5f, 0.6f};
    room->busBrakes = {0.2f, 0.9f, 0.4f};
    for (auto* bar : {&room->accerlationSlider, &room->speedSlider, &room->handlingSlider, &room->brakesSlider})
      *bar = &world.CreateObject("Bar").AddComponent<engine::Image>();
    room->PriceTxt = &world.CreateObject("Price").AddComponent<engine::Text>();
    for (auto* panel : {&room->NotEnoughCoinPanel, &room->IntroPanel, &room->StartTutorailPanel, &room->SelectBtn,
                        &room->BuyBtn, &room->DrivingCam}) {
      *panel = &world.CreateObject("Panel");
      (*panel)->SetActive(false);
    }
    room->GarageCam = &world.CreateObject("GarageCam");
    // The stops are 10 units apart along x, so the wrap from bus 0 to bus 2 is a glide of 20 with
    // its middle at x = 10.
    room->CamPos = {{0, 3, 0}, {10, 3, 0}, {20, 3, 0}};
    voice = &world.CreateObject("Voice").AddComponent<engine::AudioSource>();
    room->a = voice;
    for (float length : {2.0f, 3.0f}) {
      auto clip = std::make_shared<engine::AudioClip>();
      clip->length = length;
      room->c.push_back(clip);
    }
  }

  // Saves the coins before activation, so the showroom starts with the same balance in memory and
  // on file. Instance is emptied so that finding the room there afterwards proves that activation
  // registered it.
  void Open(int coins) {
    game::SaveData::Instance->UserCoins = coins;
    game::SaveLoadManager::SaveGame();
    game::GarageSystemInGame::Instance = nullptr;
    root->SetActive(true);
    te.Frames(1);
  }
  // Reads the save back in, so checks made through it, or on Instance right after it, see what was
  // really stored and not just a change in memory.
  game::SaveData& Reloaded() {
    game::SaveLoadManager::LoadGame();
    return *game::SaveData::Instance;
  }

  // Owns the world in which the objects behind the raw pointers below live; those pointers own
  // nothing.
  testing_support::TestEngine te;
  FakeLevel* level = nullptr;
  engine::GameObject* root = nullptr;
  game::GarageSystemInGame* room = nullptr;
  engine::AudioSource* voice = nullptr;
};

}  // namespace

TEST_F(Showroom, PagingWrapsAroundGlidesTheCameraAndShowsEachBusBarsAndPrice) {
  Open(1500);
  EXPECT_EQ(game::GarageSystemInGame::Instance.Get(), room);
  EXPECT_EQ(Reloaded().busDatas.size(), 3u);  // a save that never saw the garage gets its records
  // One step back from bus 0 wraps to the last bus, index 2.
  room->PreBus();
  EXPECT_EQ(room->currentBus, 2);
  EXPECT_EQ(room->PriceTxt->text, "9000");
  EXPECT_FLOAT_EQ(room->accerlationSlider->fillAmount, 0.9f);
  EXPECT_FLOAT_EQ(room->speedSlider->fillAmount, 0.8f);
  EXPECT_FLOAT_EQ(room->handlingSlider->fillAmount, 0.6f);
  EXPECT_FLOAT_EQ(room->brakesSlider->fillAmount, 0.4f);
  // Somewhere near the middle of the glide: the wide bounds of 5 to 15 around x = 10 prove gradual
  // movement without fixing its curve.
  te->RunSeconds(0.75);
  const float halfway = room->GarageCam->transform().position().x;
  EXPECT_GT(halfway, 5.0f);
  EXPECT_LT(halfway, 15.0f);
  // 1.65 s after the page turn the camera must have arrived at the stop at x = 20.
  te->RunSeconds(0.9);
  EXPECT_NEAR(room->GarageCam->transform().position().x, 20.0f, 1e-3f);
  // One step forward from the last bus wraps to index 0 again.
  room->NextBus();
  EXPECT_EQ(room->currentBus, 0);
  EXPECT_EQ(room->PriceTxt->text, "3000");
}

TEST_F(Showroom, ABusIsBoughtWithItsShowroomPriceOnlyOnceAndBecomesTheChosenBus) {
  struct Case {
    const char* name;
    int coins;
    bool bought;
  };
  const Case cases[] = {{"one coin short", 5999, false}, {"exact", 6000, true}};
  Open(0);
  // Pages to bus 1, whose showroom price is 6000; the cases below sit on both sides of that limit.
  room->NextBus();
  for (const Case& c : cases) {
    auto& record = *game::SaveData::Instance;
    // Each case locks the bus again and puts the choice back to bus 0, so an earlier purchase
    // cannot decide a later case.
    record.busDatas[1].unlocked = false;
    record.currentBus = 0;
    record.UserCoins = c.coins;
    game::SaveLoadManager::SaveGame();
    room->NotEnoughCoinPanel->SetActive(false);
    // The record was changed directly and not by paging, so the showroom has to look at the bus
    // again before the purchase.
    room->CheckBus();
    room->BuyBus();
    // Must come first among the checks: it reloads the save, and the next two lines then read the
    // reloaded record. With 5999 coins nothing is taken; with 6000 the balance falls to 0.
    EXPECT_EQ(Reloaded().busDatas[1].unlocked, c.bought) << c.name;
    EXPECT_EQ(game::SaveData::Instance->UserCoins, c.bought ? 0 : c.coins) << c.name;
    EXPECT_EQ(game::SaveData::Instance->currentBus, c.bought ? 1 : 0) << c.name;
    EXPECT_EQ(room->SelectBtn->activeSelf(), c.bought) << c.name;
    EXPECT_EQ(room->BuyBtn->activeSelf(), !c.bought) << c.name;
    EXPECT_EQ(room->NotEnoughCoinPanel->activeSelf(), !c.bought) << c.name;
  }
  // 20000 would cover the price of 6000, so an unchanged balance can only come from the bus being
  // owned already.
  game::SaveData::Instance->UserCoins = 20000;
  game::SaveLoadManager::SaveGame();
  room->BuyBus();  // bus 1 is owned: the price is not taken twice
  EXPECT_EQ(Reloaded().UserCoins, 20000);
}

TEST_F(Showroom, TheBankLoanWaitsForTheAdvertAndEachRewardLendsTwentyThousand) {
  Open(100);
  room->WatchVideoTOTakeLoan();
  EXPECT_EQ(game::admanager::Instance->requests.back(), "ShowRewardedVideAdGeneric(8)");
  // Asking for the advert pays nothing by itself; the coins come only with the reward call.
  EXPECT_EQ(Reloaded().UserCoins, 100);
  // Called twice without another request, and each call pays: 100 + 2 * 20000 = 40100.
  game::GarageSystemInGame::Instance->BankLoanReward();
  game::GarageSystemInGame::Instance->BankLoanReward();
  EXPECT_EQ(Reloaded().UserCoins, 40100);
}

TEST_F(Showroom, TheIntroductionPanelStaysUpThroughBothVoicesAndTheSecondOfPause) {
  Open(0);
  EXPECT_TRUE(room->IntroPanel->activeSelf());
  // The whole introduction takes 6 s, so the checks fall at 5.8 s, just before its end, and at 6.2
  // s, just after it.
  te->RunSeconds(5.8);  // 2 s, a second's pause, then 3 s
  EXPECT_TRUE(room->IntroPanel->activeSelf());
  te->RunSeconds(0.4);
  EXPECT_FALSE(room->IntroPanel->activeSelf());
}

TEST_F(Showroom, TheLevelStartsOnlyWithAnOwnedBusAtTheFirstLevelsStart) {
  Open(0);
  room->NextBus();
  // Bus 1 is still locked, so the start must be refused before the level is asked for a bus or the
  // loading panel is shown.
  room->StartLevel();
  EXPECT_EQ(level->madeCurrent, -1);
  EXPECT_FALSE(level->loadingPanel->activeSelf());

  game::SaveData::Instance->busDatas[1].unlocked = true;
  game::SaveLoadManager::SaveGame();
  // The same call now goes through. The choice is saved, and the bus is placed and the loading
  // panel shown within the call itself, before another frame runs.
  room->StartLevel();
  EXPECT_EQ(level->madeCurrent, 1);
  EXPECT_EQ(Reloaded().currentBus, 1);
  EXPECT_EQ(level->buses[1]->transform().position(), glm::vec3(40, 0, 12));
  EXPECT_FALSE(level->buses[0]->activeSelf());
  EXPECT_TRUE(level->loadingPanel->activeSelf());
  // Just over a second later the change of view is complete: the driving camera and tutorial panel
  // are on, and the garage camera and the showroom's own object are off.
  te->RunSeconds(1.1);
  EXPECT_FALSE(level->loadingPanel->activeSelf());
  EXPECT_TRUE(room->StartTutorailPanel->activeSelf());
  EXPECT_TRUE(room->DrivingCam->activeSelf());
  EXPECT_FALSE(room->GarageCam->activeSelf());
  EXPECT_FALSE(root->activeSelf());
}
