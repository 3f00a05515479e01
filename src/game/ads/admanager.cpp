/*
 * Turns the game's advert requests into calls on the ad network wrapper and pays out the rewards.
 * Each placement call first records itself in the request trace, then looks up the wrapper and
 * checks the advert switch. A rewarded request passes its id through the key-value store: it is
 * written before the advert is asked for and read again by rewardOfRewardedVideo, which hands it
 * to the reward table. The panel methods are separate from this and just switch scene objects on.
 */
#include "game/ads/admanager.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/platform/Device.h"
#include "engine/platform/KeyValueStore.h"
#include "game/ads/AdNetworkAds.h"
#include "game/ads/AdRewardLevel.h"
#include "game/core/LevelLink.h"
#include "game/frontend/MainMenuManager.h"
#include "game/garage/GarageSystemInGame.h"
#include "game/world/activities/FuelStationSystem.h"
#include "game/world/activities/MobileMealSystem.h"

namespace game {

engine::Ref<admanager> admanager::Instance;

namespace {

void Show(const engine::Ref<engine::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace

void admanager::Awake() {
  // The first facade to wake keeps the place; another waking while it is still there changes
  // nothing.
  if (!Instance) Instance = this;
}

AdNetworkAds* admanager::Network() {
  // Looked up on demand and then remembered, so the wrapper may wake after this facade. The result
  // can still be null, which callers must check.
  if (!adNetwork) adNetwork = AdNetworkAds::instance;
  return adNetwork.Get();
}

// With the adverts switched off nothing is shown at all; the rewarded offers pay at once instead.
AdNetworkAds* admanager::ShowingNetwork() {
  AdNetworkAds* network = Network();
  return network != nullptr && network->advertsOn() ? network : nullptr;
}

void admanager::ShowGenericVideoAd() {
  // Recorded before any check, so the trace also holds requests that showed nothing. Both
  // overloads leave the same text.
  requests.emplace_back("ShowGenericVideoAd");
  if (AdNetworkAds* network = ShowingNetwork()) network->ShowInterstitialAd();
}

void admanager::ShowGenericVideoAd(std::function<void()> onClosed) {
  requests.emplace_back("ShowGenericVideoAd");
  AdNetworkAds* network = Network();
  // With no wrapper the callback is dropped without being run, so the caller must not count on it
  // to continue the game.
  if (network == nullptr) return;
  // Without adverts the offer is a plain button, as the rewarded ones are.
  if (!network->advertsOn()) {
    if (onClosed) onClosed();
    return;
  }
  network->ShowInterstitialAd(std::move(onClosed));
}

void admanager::ShowRewardedVideAdGeneric(int i) {
  requests.push_back("ShowRewardedVideAdGeneric(" + std::to_string(i) + ")");
  // Must come before both ways of paying: the direct one below and the advert's own each read the
  // id back from the store. Asking for 7 and then for 2 before a reward is paid leaves 2, so the
  // next reward is 4000.
  engine().prefs().SetInt(kRewardKey, i);
  AdNetworkAds* network = Network();
  if (network == nullptr) return;
  // Without adverts the offer is a plain button: the reward comes at once.
  if (!network->advertsOn()) {
    rewardOfRewardedVideo();
    return;
  }
  network->ShowRewardedAd();
}

void admanager::showBannerTop() {
  requests.emplace_back("showBannerTop");
  if (AdNetworkAds* network = ShowingNetwork()) network->ShowTopCenterBanner();
}

void admanager::HideBannerTop() {
  requests.emplace_back("HideBannerTop");
  // Hiding skips the advert switch, unlike showing, so a banner already on screen can be taken
  // down after the adverts are turned off.
  if (AdNetworkAds* network = Network()) network->HideSmallBanner();
}

void admanager::showBoxBanner() {
  requests.emplace_back("showBoxBanner");
  if (AdNetworkAds* network = ShowingNetwork()) network->ShowBottomLeftLargeBanner();
}

void admanager::hideBoxBanner() {
  requests.emplace_back("hideBoxBanner");
  if (AdNetworkAds* network = Network()) network->HideLargeBanner();
}

// The stored id is not cleared, so calling this twice pays twice. If no id was ever stored the
// default 0 applies, which pays 1000.
void admanager::rewardOfRewardedVideo() { Grant(engine().prefs().GetInt(kRewardKey, 0)); }

// The reward table; ids it does not name pay nothing.
void admanager::Grant(int id) {
  // Ids 0 to 2 pay currency and work in any scene. The others need an object of the running scene
  // and quietly pay nothing when it is absent. The ids are also what callers and the store hold,
  // so renumbering a case changes what existing offers pay.
  switch (id) {
    case 0: MainMenuManager::AddCurrency(1000); break;
    case 1: MainMenuManager::AddCurrency(2000); break;
    case 2: MainMenuManager::AddCurrency(4000); break;
    case 3:
      // Found anew on each payment rather than kept, so no pointer to a level outlives it here.
      if (auto* level = LevelLink::Find<AdRewardLevel>(world())) level->DoubleReward();
      break;
    case 4:
      if (MobileMealSystem::Instance) MobileMealSystem::Instance->DrinkWithAd();
      break;
    case 5:
      if (MobileMealSystem::Instance) MobileMealSystem::Instance->MealWithAd();
      break;
    case 6:
      if (FuelStationSystem::Instance) FuelStationSystem::Instance->BuyFuelWithVideo();
      break;
    case 7:
      if (auto* level = LevelLink::Find<AdRewardLevel>(world())) level->ToolplazaReward();
      break;
    case 8:
      if (GarageSystemInGame::Instance) GarageSystemInGame::Instance->BankLoanReward();
      break;
    default: break;
  }
}

void admanager::OpenRateUsPanel() { Show(RateUsPanel, true); }

void admanager::rateNow() {
  Show(RateUsPanel, false);
  // The empty check comes first, so a scene without a link neither calls the device nor logs a
  // warning.
  if (!RateUsLink.empty() && !engine().device().OpenURL(RateUsLink))
    engine().log().Warning("adverts: the rating page '" + RateUsLink + "' could not be opened");
}

void admanager::OpenRewardCustomizedPanel() { Show(showPlayerCustomizationReward, true); }
void admanager::OpenRewardTryCarPanel() { Show(tryCarRewardPanel, true); }
void admanager::OpenRewardGeneralPanel() { Show(GeneralRewardPanel, true); }
void admanager::OpenCarRewardGeneralPanel() { Show(carRewardpopup, true); }
void admanager::OpenBikeRewardGeneralPanel() { Show(bikerewardpopup, true); }
void admanager::OpenPetRewardGeneralPanel() { Show(petrewardpopup, true); }

void admanager::Register(engine::Registry& registry) {
  using A = admanager;
  // The names are what scene files and scripts use, so renaming a member must leave its string
  // alone. ShowGenericVideoAd is overloaded, hence the cast, which picks the form without a
  // callback.
  registry.Add<admanager>("admanager")
      .Field("adNetwork", &A::adNetwork)
      .Field("RateUsPanel", &A::RateUsPanel)
      .Field("showPlayerCustomizationReward", &A::showPlayerCustomizationReward)
      .Field("tryCarRewardPanel", &A::tryCarRewardPanel)
      .Field("GeneralRewardPanel", &A::GeneralRewardPanel)
      .Field("carRewardpopup", &A::carRewardpopup)
      .Field("bikerewardpopup", &A::bikerewardpopup)
      .Field("petrewardpopup", &A::petrewardpopup)
      .Field("RateUsLink", &A::RateUsLink)
      .Op("ShowGenericVideoAd", static_cast<void (A::*)()>(&A::ShowGenericVideoAd))
      .Op("ShowRewardedVideAdGeneric", &A::ShowRewardedVideAdGeneric)
      .Op("showBannerTop", &A::showBannerTop)
      .Op("HideBannerTop", &A::HideBannerTop)
      .Op("showBoxBanner", &A::showBoxBanner)
      .Op("hideBoxBanner", &A::hideBoxBanner)
      .Op("rewardOfRewardedVideo", &A::rewardOfRewardedVideo)
      .Op("OpenRateUsPanel", &A::OpenRateUsPanel)
      .Op("rateNow", &A::rateNow)
      .Op("OpenRewardCustomizedPanel", &A::OpenRewardCustomizedPanel)
      .Op("OpenRewardTryCarPanel", &A::OpenRewardTryCarPanel)
      .Op("OpenRewardGeneralPanel", &A::OpenRewardGeneralPanel)
      .Op("OpenCarRewardGeneralPanel", &A::OpenCarRewardGeneralPanel)
      .Op("OpenBikeRewardGeneralPanel", &A::OpenBikeRewardGeneralPanel)
      .Op("OpenPetRewardGeneralPanel", &A::OpenPetRewardGeneralPanel);
}

}  // namespace game
