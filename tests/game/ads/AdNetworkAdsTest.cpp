// The ad network wrapper over the local ad network: loads and their retry budget, offline, the
// full-screen sequences and their rewards, the bus on the move, the app-open advert on focus.

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/KeyValueStore.h"
#include "game/ads/AdsTestRig.h"
#include "game/core/SaveData.h"
#include "game/garage/GarageSystemInGame.h"

using ads::AdFormat;
using ads_test::AdsRig;
using ads_test::NetworkSettings;

namespace {

// The wrapper asks for its first loads 2 s (interstitial) and 3 s (rewarded) after the SDK
// reports ready, which takes the network's latency.
constexpr double kFirstLoadsDone = 0.5 + 3.0 + 0.5 + 0.2;

}  // namespace

TEST(AdNetworkAds, FailedLoadsRetryFourSecondsLaterWhileTheBudgetLastsAndStopOffline) {
  struct Case {
    const char* name;
    float fillRate;
    bool offline;
    int rewardedLoads;  // asked for in 30 s
    int interstitialLoads;
    int rewardedBudget;  // left at the end
    bool ready;
  };
  const Case cases[] = {
      // Budget 1: the first load and one retry, then nothing until a show request.
      {"no fill", 0.0f, false, 2, 2, 0, false},
      // Offline the first failure ends it; the budget is untouched.
      {"offline", 1.0f, true, 1, 1, 1, false},
      // A filled load resets the budget to 2 and keeps the advert.
      {"filled", 1.0f, false, 1, 1, 2, true},
  };
  for (const Case& c : cases) {
    AdsRig rig({c.fillRate, 0.5f, c.offline});
    rig.wrapper->appOpen = false;
    rig.wrapper->rewardedInterAds = false;
    rig.Seconds(30.0);
    EXPECT_EQ(rig.sdk->loadsOf(AdFormat::Rewarded), c.rewardedLoads) << c.name;
    EXPECT_EQ(rig.sdk->loadsOf(AdFormat::Interstitial), c.interstitialLoads) << c.name;
    EXPECT_EQ(rig.wrapper->rewardedReloadRequests, c.rewardedBudget) << c.name;
    EXPECT_EQ(rig.wrapper->rewardedReady, c.ready) << c.name;
  }
}

TEST(AdNetworkAds, AShowRequestWithAnEmptyBudgetStartsLoadingAgain) {
  AdsRig rig({0.0f});
  rig.wrapper->appOpen = false;
  rig.Seconds(30.0);
  ASSERT_EQ(rig.wrapper->rewardedReloadRequests, 0);
  const int before = rig.sdk->loadsOf(AdFormat::Rewarded);
  rig.sdk->fillRate = 1.0f;
  rig.facade->ShowRewardedVideAdGeneric(3);
  rig.Seconds(1.0);
  EXPECT_EQ(rig.sdk->loadsOf(AdFormat::Rewarded), before + 1);
  EXPECT_TRUE(rig.wrapper->rewardedReady);
  // Nothing was on screen, so nothing was paid.
  EXPECT_EQ(rig.level->doubled, 0);
}

TEST(AdNetworkAds, TheRewardIdIsStoredWithTheRequestAndTheLatestRequestDecidesThePay) {
  struct Case {
    std::vector<int> requests;  // before the advert goes on screen
    int doubled;
    int tolls;
    int coins;  // added to the balance
  };
  const Case cases[] = {
      {{3}, 1, 0, 0},    {{7}, 0, 1, 0},  {{6, 3}, 1, 0, 0}, {{0}, 0, 0, 1000}, {{1}, 0, 0, 2000},
      {{2}, 0, 0, 4000}, {{19}, 0, 0, 0}, {{9}, 0, 0, 0},    {{18}, 0, 0, 0},   {{3, 17}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    AdsRig rig;
    rig.Seconds(kFirstLoadsDone);
    ASSERT_TRUE(rig.wrapper->rewardedReady);
    const int coins = game::SaveData::Instance->UserCoins;
    for (int id : c.requests) rig.facade->ShowRewardedVideAdGeneric(id);
    EXPECT_EQ(rig.te->prefs().GetInt(game::admanager::kRewardKey), c.requests.back());
    EXPECT_EQ(rig.level->doubled, 0) << "paid before the advert was up";
    rig.Seconds(1.1);
    EXPECT_TRUE(rig.sdk->adOnScreen);
    EXPECT_EQ(rig.level->doubled, c.doubled) << c.requests.back();
    EXPECT_EQ(rig.level->tolls, c.tolls) << c.requests.back();
    EXPECT_EQ(game::SaveData::Instance->UserCoins - coins, c.coins) << c.requests.back();
  }
}

TEST(AdNetworkAds, TheBankLoanAdvertLendsTheShowroomsLoanWhenItGoesOnScreen) {
  AdsRig rig;
  // The showroom stays switched off: only its reward operation is wanted here.
  engine::GameObject& showroom = rig.te->world().CreateObject("Showroom");
  showroom.SetActive(false);
  game::GarageSystemInGame::Instance = &showroom.AddComponent<game::GarageSystemInGame>();
  rig.Seconds(kFirstLoadsDone);
  const int coins = game::SaveData::Instance->UserCoins;
  rig.facade->ShowRewardedVideAdGeneric(game::GarageSystemInGame::kBankLoanReward);
  EXPECT_EQ(game::SaveData::Instance->UserCoins, coins) << "lent before the advert was up";
  rig.Seconds(1.1);
  ASSERT_TRUE(rig.sdk->adOnScreen);
  EXPECT_EQ(game::SaveData::Instance->UserCoins - coins, game::GarageSystemInGame::kBankLoan);
  game::GarageSystemInGame::Instance = nullptr;
}

TEST(AdNetworkAds, ARewardedRequestFallsBackToTheRewardedInterstitial) {
  AdsRig rig;
  rig.wrapper->rewardedAds = false;  // as on a device under the rewarded memory limit
  rig.Seconds(kFirstLoadsDone);
  EXPECT_EQ(rig.sdk->loadsOf(AdFormat::Rewarded), 0);
  rig.facade->ShowRewardedVideAdGeneric(7);
  EXPECT_TRUE(rig.loading->activeSelf());  // the rewarded interstitial says an advert is coming
  rig.Seconds(1.1);
  EXPECT_TRUE(rig.sdk->adOnScreen);
  EXPECT_FALSE(rig.loading->activeSelf());
  EXPECT_EQ(rig.level->tolls, 1);
}

TEST(AdNetworkAds, WithAdvertsSwitchedOffARewardedOfferPaysAtOnceAndNothingIsShown) {
  AdsRig rig({1.0f, 0.5f, false, 2.0f, false});
  rig.Seconds(kFirstLoadsDone);
  rig.facade->ShowRewardedVideAdGeneric(3);
  EXPECT_EQ(rig.level->doubled, 1);
  rig.facade->ShowGenericVideoAd();
  rig.Seconds(2.0);
  EXPECT_FALSE(rig.sdk->adOnScreen);
}

TEST(AdNetworkAds, NoFullScreenAdvertAppearsWhileTheBusIsMoving) {
  struct Case {
    const char* name;
    float speedAtRequest;
    float speedAfterPause;  // the bus may drive off during the second's pause
    bool shown;
  };
  const Case cases[] = {{"standing", 0.0f, 0.0f, true},
                        {"moving", 30.0f, 30.0f, false},
                        {"drives off in the pause", 0.0f, 12.0f, false},
                        {"creeping under 1 km/h", 0.8f, 0.8f, true}};
  for (const Case& c : cases) {
    AdsRig rig;
    rig.Seconds(kFirstLoadsDone);
    rig.SetBusSpeed(c.speedAtRequest);
    rig.facade->ShowGenericVideoAd();
    rig.SetBusSpeed(c.speedAfterPause);
    rig.Seconds(1.2);
    EXPECT_EQ(rig.sdk->adOnScreen, c.shown) << c.name;
    // An advert not shown stays loaded for the next stop.
    EXPECT_EQ(rig.wrapper->interstitialReady, !c.shown) << c.name;
  }
}

TEST(AdNetworkAds, TheOverlayCountsDownAndClosesOnlyAfterItsTime) {
  AdsRig rig({1.0f, 0.5f, false, 3.0f});
  rig.Seconds(kFirstLoadsDone);
  rig.facade->ShowGenericVideoAd();
  rig.Seconds(1.1);
  ASSERT_TRUE(rig.sdk->adOnScreen);
  EXPECT_TRUE(rig.overlay->activeSelf());
  EXPECT_FALSE(rig.close->gameObject().activeSelf());
  rig.sdk->CloseAd();  // too early: the countdown runs
  EXPECT_TRUE(rig.sdk->adOnScreen);
  rig.Seconds(3.1);
  EXPECT_TRUE(rig.close->gameObject().activeSelf());
  rig.close->onClick.Invoke(*rig.te);
  EXPECT_FALSE(rig.sdk->adOnScreen);
  EXPECT_FALSE(rig.overlay->activeSelf());
  // The closed one is replaced by a new load.
  rig.Seconds(1.0);
  EXPECT_TRUE(rig.wrapper->interstitialReady);
}

TEST(AdNetworkAds, TheAppOpenAdvertShowsWhenTheGameComesBackButNotRightAfterAnotherAdvert) {
  struct Case {
    const char* name;
    bool interstitialFirst;
    double awayAfterClose;  // seconds between the interstitial's close and the return
    bool shown;
  };
  const Case cases[] = {{"plain return", false, 0.0, true},
                        {"back within a second of an interstitial", true, 0.3, false},
                        {"back after the second", true, 1.5, true}};
  for (const Case& c : cases) {
    AdsRig rig({1.0f, 0.5f, false, 0.5f});
    rig.Seconds(0.5 + 7.0 + 0.7);  // the app-open advert loads 7 s after initialising
    ASSERT_TRUE(rig.wrapper->appOpenReady) << c.name;
    if (c.interstitialFirst) {
      rig.facade->ShowGenericVideoAd();
      rig.Seconds(1.7);
      rig.sdk->CloseAd();
      ASSERT_FALSE(rig.sdk->adOnScreen) << c.name;
      rig.Seconds(c.awayAfterClose);
    }
    rig.te->input().SetFocus(false);
    rig.te.Frames(1);
    EXPECT_FALSE(rig.sdk->adOnScreen) << c.name << ": shown on leaving";
    rig.te->input().SetFocus(true);
    rig.te.Frames(1);
    EXPECT_EQ(rig.sdk->adOnScreen, c.shown) << c.name;
  }
}

TEST(AdNetworkAds, BannersShowWhereTheGameWantsThemEvenWhenAskedBeforeTheyLoaded) {
  AdsRig rig;
  rig.facade->showBannerTop();  // before the SDK is even ready
  rig.facade->HideBannerTop();  // hiding what has not loaded changes nothing
  rig.Seconds(0.5 + 0.6);
  EXPECT_TRUE(rig.wrapper->smallBannerLoaded);
  EXPECT_TRUE(rig.small->gameObject().activeSelf());
  rig.facade->HideBannerTop();
  rig.te.Frames(1);
  EXPECT_FALSE(rig.small->gameObject().activeSelf());
}

TEST(AdNetworkAds, ADeviceOnTheListGetsNoBannersButStillInterstitials) {
  testing_support::TestEngine te;
  te->device().deviceModel = "Kiosk LowMemoryKiosk 2";
  engine::GameObject& net = te->world().CreateObject("AdNetwork");
  net.SetActive(false);
  auto& sdk = net.AddComponent<ads::MobileAds>();
  auto& wrapper = net.AddComponent<game::AdNetworkAds>();
  wrapper.ExcludeDevices = true;
  wrapper.devicesList = {"LowMemoryKiosk"};
  net.SetActive(true);
  sdk.fillRate = 1.0f;
  sdk.latencySeconds = 0.5f;
  te->RunSeconds(kFirstLoadsDone);
  EXPECT_FALSE(wrapper.deviceEligble);
  EXPECT_FALSE(wrapper.smallBanner);
  EXPECT_FALSE(wrapper.rectangleBanner);
  EXPECT_TRUE(wrapper.interstitialReady);
}

TEST(AdNetworkAds, MemoryAtTheLimitKeepsBannersButNoFullScreenAdverts) {
  struct Case {
    int memory;
    bool banners;
    bool fullScreen;
  };
  const Case cases[] = {{1023, false, false}, {1024, true, false}, {1025, true, true}};
  for (const Case& c : cases) {
    testing_support::TestEngine te;
    te->device().systemMemorySizeMB = c.memory;
    engine::GameObject& net = te->world().CreateObject("AdNetwork");
    net.SetActive(false);
    auto& sdk = net.AddComponent<ads::MobileAds>();
    auto& wrapper = net.AddComponent<game::AdNetworkAds>();
    wrapper.memoryLimit = 1024;
    wrapper.rewardedAdMemoryLimit = 512;
    net.SetActive(true);
    sdk.fillRate = 1.0f;
    sdk.latencySeconds = 0.5f;
    te->RunSeconds(kFirstLoadsDone);
    EXPECT_EQ(wrapper.smallBannerLoaded, c.banners) << c.memory;
    EXPECT_EQ(wrapper.interstitialReady, c.fullScreen) << c.memory;
    EXPECT_EQ(wrapper.rewardedReady, c.fullScreen) << c.memory;
  }
}
