// The wrapper's start-up and its full-screen adverts. Banners live in AdNetworkAdsBanners.cpp.
#include "game/ads/AdNetworkAds.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/KeyValueStore.h"
#include "game/ads/admanager.h"
#include "packages/vehicle/VehicleController.h"

namespace game {

// Set by the first Awake. A later copy of the component finds it and destroys its own object.
engine::Ref<AdNetworkAds> AdNetworkAds::instance;

namespace {

constexpr double kShowPause = 1.0;           // s of real time between the request and the advert
constexpr double kRetryDelay = 4.0;          // s before a failed load tries again
constexpr double kAppOpenReturn = 1.0;       // s after a full-screen advert closes
constexpr float kMovingKmh = 1.0f;           // above this the bus counts as moving
constexpr const char* kKeyword = "driving";  // the one keyword every request carries

}  // namespace

void AdNetworkAds::Awake() {
  // This test comes before any setup, so a duplicate never changes the settings or the loading
  // panel.
  if (instance && instance.Get() != this) {
    world().Destroy(gameObject());
    return;
  }
  instance = this;
  world().DontDestroyOnLoad(gameObject());
  if (!sdk) sdk = gameObject().GetComponent<ads::MobileAds>();
  npaValue = engine().prefs().GetInt("npa", 0);
  if (ExcludeDevices) {
    deviceModel = engine().device().deviceModel;
    bool eligible = true;
    // A fragment matches anywhere in the model name, with case counting: "A10" excludes "X-A105".
    // An empty fragment would be found in every name and exclude every device, so it is skipped.
    for (const std::string& fragment : devicesList)
      if (!fragment.empty() && deviceModel.find(fragment) != std::string::npos) eligible = false;
    deviceEligble = eligible;
    // This can only switch a banner off. One that was already off stays off, even on an eligible
    // device.
    if (rectangleBanner) rectangleBanner = eligible;
    if (smallBanner) smallBanner = eligible;
  }
  SetLoadingPanel(false);
}

void AdNetworkAds::Start() {
  // A duplicate must not initialise the SDK or subscribe a second time.
  if (instance.Get() != this) return;
  engine().device().sleepTimeout = -1;
  // Decided before Initialize, because NetworkInitialized reads rewardedAds when it schedules the
  // loads. A device exactly at the limit loses rewarded adverts too.
  if (engine().device().systemMemorySizeMB <= rewardedAdMemoryLimit) rewardedAds = false;
  if (!sdk) {
    engine().log().Warning("adverts: no SDK on the ad network object; no adverts this run");
    return;
  }
  // Both callbacks hold a bare this, so the component has to live as long as the SDK may call
  // them; DontDestroyOnLoad keeps it across scene changes.
  sdk->Initialize([this] { NetworkInitialized(); });
  sdk->SubscribeAppState([this](ads::AppState state) { OnAppStateChanged(state); });
}

// The function is taken by value so that the coroutine owns it during the wait; the callers pass
// temporaries, and a reference to one would dangle. Real time keeps the delay running while game
// time stands still.
engine::Routine AdNetworkAds::After(double realSeconds, std::function<void()> call) {
  co_await engine::WaitForSecondsRealtime(realSeconds);
  call();
}

void AdNetworkAds::NetworkInitialized() {
  const int m = engine().device().systemMemorySizeMB;
  // Memory sorts devices into three groups. With a limit of 1024, a device with 1025 schedules
  // full-screen loads and may have banners, one with exactly 1024 gets banners only, and one with
  // 1023 gets neither. The different delays spread the requests out instead of sending them all at
  // once.
  if (m > memoryLimit) {
    StartCoroutine(After(2.0, [this] { LoadInterstitialAd(); }));
    if (rewardedInterAds) StartCoroutine(After(2.0, [this] { LoadRewardedInterstitialAd(); }));
    if (rewardedAds) StartCoroutine(After(3.0, [this] { LoadRewardedAd(); }));
  } else {
    rewardedAds = rewardedInterAds = appOpen = false;
  }
  if (m < memoryLimit) {
    smallBanner = rectangleBanner = false;
  } else if (smallBanner) {
    LoadTopCenterBannerAd();
  }
  if (rectangleBanner) LoadMediumBannerAd();
  if (appOpen) StartCoroutine(After(7.0, [this] { LoadAppOpenAd(); }));
}

bool AdNetworkAds::advertsOn() const { return !sdk || sdk->adverts; }

bool AdNetworkAds::BusMoving() const {
  const vehicle::VehicleController* bus = vehicle::VehicleController::ActivePlayer(world());
  // The absolute value makes reversing count as moving: a speed of -5 holds adverts back just as 5
  // does. Without an active player bus, nothing is moving.
  return bus != nullptr && std::abs(bus->speed) > kMovingKmh;
}

bool AdNetworkAds::InternetConnected() const {
  // The device and the SDK must both report a connection; without an SDK the device alone decides.
  return engine().device().internetReachability != engine::NetworkReachability::NotReachable && (!sdk || sdk->online());
}

ads::AdRequest AdNetworkAds::CreateAdRequest() {
  // Read before every request: a consent step would pass the player's choice on from here.
  npaValue = engine().prefs().GetInt("npa", 0);
  return ads::AdRequest{{kKeyword}};
}

// Returns a reference, so the shared load code can empty and refill the member of whichever kind
// it is given. The return after the switch is reached only by a value outside the four kinds.
AdNetworkAds::AdSlot& AdNetworkAds::Slot(ads::AdFormat format) {
  switch (format) {
    case ads::AdFormat::Interstitial: return interstitial_;
    case ads::AdFormat::Rewarded: return rewarded_;
    case ads::AdFormat::RewardedInterstitial: return rewardedInterstitial_;
    case ads::AdFormat::AppOpen: return appOpenAd_;
  }
  return interstitial_;
}

// The retries a kind has left after failed loads. It is a reference so that the load callback
// counts down the member itself.
int& AdNetworkAds::Budget(ads::AdFormat format) {
  switch (format) {
    case ads::AdFormat::Interstitial: return interstitialReloadRequests;
    case ads::AdFormat::Rewarded: return rewardedReloadRequests;
    case ads::AdFormat::RewardedInterstitial: return rewardedInterstitialReloadRequests;
    case ads::AdFormat::AppOpen: return appOpenReloadRequests;
  }
  return interstitialReloadRequests;
}

const std::string& AdNetworkAds::UnitOf(ads::AdFormat format) const {
  switch (format) {
    case ads::AdFormat::Interstitial: return interstitialAdID;
    case ads::AdFormat::Rewarded: return rewardedAdID;
    case ads::AdFormat::RewardedInterstitial: return rewardedInterstitialAdID;
    case ads::AdFormat::AppOpen: return appOpenAdID;
  }
  return interstitialAdID;
}

void AdNetworkAds::LoadInterstitialAd() { LoadFullScreen(ads::AdFormat::Interstitial, 2, true); }

void AdNetworkAds::LoadRewardedAd() {
  // The first load, the retries and the reload after closing all pass through here, so a retry
  // still waiting when rewardedAds goes off does nothing.
  if (rewardedAds) LoadFullScreen(ads::AdFormat::Rewarded, 2, true);
}

void AdNetworkAds::LoadRewardedInterstitialAd() { LoadFullScreen(ads::AdFormat::RewardedInterstitial, 1, true); }

void AdNetworkAds::LoadAppOpenAd() {
  // A square screen counts as landscape. A load refused here is not scheduled again by this
  // method.
  const bool landscape = engine().device().screenWidth >= engine().device().screenHeight;
  if (appOpen && InternetConnected() && landscape) LoadFullScreen(ads::AdFormat::AppOpen, 1, false);
}

// One load of a kind: the old advert goes, a new request goes out, and a failure retries 4 s
// later while the kind's budget lasts (the full-screen kinds give up offline; the app-open one
// was only asked for online and does not look again).
void AdNetworkAds::LoadFullScreen(ads::AdFormat format, int successBudget, bool needsOnline) {
  if (!sdk) return;
  // The old advert goes before the request leaves, so the kind reads as unavailable until the
  // callback fills its slot again.
  if (AdSlot& old = Slot(format)) {
    old->Destroy();
    old.reset();
  }
  // The settings are captured by value because the answer may come after this method has returned.
  sdk->LoadAd(format, UnitOf(format), CreateAdRequest(),
              [this, format, successBudget, needsOnline](AdSlot ad, const std::string& /*error*/) {
                if (!ad) {
                  if (needsOnline && !InternetConnected()) return;
                  int& budget = Budget(format);
                  // With a budget of 2, the first failure leaves 1 and the second leaves 0, each
                  // queuing a retry; a third failure in a row queues none. A successful load fills
                  // the budget again.
                  if (budget > 0) {
                    budget -= 1;
                    StartCoroutine(After(kRetryDelay, [this, format] { Reload(format); }));
                  }
                  return;
                }
                Budget(format) = successBudget;
                Slot(format) = ad;
                Watch(ad);
              });
}

// Goes through the separate load methods rather than straight to LoadFullScreen, so that their own
// conditions are checked again on each retry.
void AdNetworkAds::Reload(ads::AdFormat format) {
  switch (format) {
    case ads::AdFormat::Interstitial: LoadInterstitialAd(); break;
    case ads::AdFormat::Rewarded: LoadRewardedAd(); break;
    case ads::AdFormat::RewardedInterstitial: LoadRewardedInterstitialAd(); break;
    case ads::AdFormat::AppOpen: LoadAppOpenAd(); break;
  }
}

void AdNetworkAds::Watch(const AdSlot& ad) {
  const ads::AdFormat format = ad->format();
  // The handlers capture the format and not the advert: an advert whose own handlers held a shared
  // pointer to it would keep itself alive.
  ad->OnAdFullScreenContentClosed = [this, format] { OnFullScreenClosed(format); };
  ad->OnAdFullScreenContentFailed = [this, format] { Reload(format); };
}

void AdNetworkAds::OnFullScreenClosed(ads::AdFormat format) {
  // The flag stays false for one more second after closing, so a return to the foreground caused
  // by the closing advert does not bring up an app-open advert straight away. App-open adverts
  // never clear the flag, so they have nothing to restore.
  if (format != ads::AdFormat::AppOpen) StartCoroutine(After(kAppOpenReturn, [this] { canShowAppOpen = true; }));
  if (format == ads::AdFormat::Interstitial && interstialAction) {
    // The action is moved out and the member cleared before the call. An action that asks for
    // another interstitial can then store a new one without having it wiped afterwards.
    auto action = std::move(interstialAction);
    interstialAction = nullptr;
    action();
  }
  // An advert is used up once closed, so the next one of its kind is requested here, after the
  // waiting action has run.
  Reload(format);
}

bool AdNetworkAds::IsInterstitialAvailable() const { return interstitial_ && interstitial_->CanShowAd(); }

bool AdNetworkAds::IsRewardedAvailable() const {
  // Either kind will do, because ShowRewardedAd falls back to the rewarded interstitial.
  return (rewarded_ && rewarded_->CanShowAd()) || (rewardedInterstitial_ && rewardedInterstitial_->CanShowAd());
}

bool AdNetworkAds::IsAppOpenAvailable() const { return appOpenAd_ && appOpenAd_->CanShowAd(); }

void AdNetworkAds::ShowInterstitialAd() {
  if (!IsInterstitialAvailable() || BusMoving()) return;
  // Holds app-open adverts back during the pause and the advert itself. The flag returns when
  // ShowSequence calls the show off, or a second after the advert closes.
  canShowAppOpen = false;
  StartCoroutine(ShowSequence(interstitial_, true, false));
}

// An advert that cannot go up now never closes, so its action would wait for a later advert, maybe
// one shown in another scene.
void AdNetworkAds::ShowInterstitialAd(std::function<void()> action) {
  if (!IsInterstitialAvailable() || BusMoving()) return;
  // Stored before the show because OnFullScreenClosed takes it from this member. There is room for
  // one: a second request before the advert closes replaces the first action.
  interstialAction = std::move(action);
  ShowInterstitialAd();
}

void AdNetworkAds::ShowRewardedAd() {
  if (BusMoving()) return;
  if (rewarded_ && rewarded_->CanShowAd() && rewardedAds) {
    StartCoroutine(ShowSequence(rewarded_, false, true));
    // Clearing the flag after starting the sequence loses nothing, since the sequence first sets
    // it after its pause.
    canShowAppOpen = false;
    return;
  }
  // Once the retries are used up, a player's request refills the budget and starts a new load.
  // While some are left, no load is started from here. Either way the rewarded interstitial is
  // tried next.
  if (rewardedReloadRequests == 0 && rewardedAds) {
    rewardedReloadRequests = 2;
    LoadRewardedAd();
  }
  ShowRewardedInterstitialAd();
}

void AdNetworkAds::ShowRewardedInterstitialAd() {
  if (rewardedInterstitial_ && rewardedInterstitial_->CanShowAd()) {
    if (BusMoving()) return;
    StartCoroutine(ShowSequence(rewardedInterstitial_, true, true));
    canShowAppOpen = false;
    return;
  }
  // The same refill as for rewarded adverts, with a budget of 1 to match what a successful load of
  // this kind sets.
  if (rewardedInterstitialReloadRequests == 0) {
    rewardedInterstitialReloadRequests = 1;
    LoadRewardedInterstitialAd();
  }
}

// The pause lets the overlay say an advert is coming. The bus is looked at again after it: a
// player who drove off in that second keeps the road in view, and the advert stays loaded.
engine::Routine AdNetworkAds::ShowSequence(AdSlot ad, bool showPanelFirst, bool reward) {
  if (showPanelFirst) SetLoadingPanel(true);
  co_await engine::WaitForSecondsRealtime(kShowPause);
  // A reload may have destroyed the advert during the pause, or another request may have shown it,
  // so it is asked again. The coroutine's own copy of the pointer keeps the object valid even if
  // its slot was emptied.
  if (BusMoving() || !ad->CanShowAd() || !sdk) {
    SetLoadingPanel(false);
    canShowAppOpen = true;
    // Without this, the stored action would stay behind and run when some later interstitial
    // closes.
    DropInterstitialAction(*ad);
    co_return;
  }
  const bool shown = sdk->Show(ad);
  // Hidden whether or not the show worked, so a refused advert does not leave the overlay on
  // screen.
  SetLoadingPanel(false);
  if (!shown) DropInterstitialAction(*ad);
  // The reward is reported as the advert goes on screen, watched to the end or not.
  if (shown && reward && admanager::Instance) admanager::Instance->rewardOfRewardedVideo();
}

// A second request for the same advert finds it already up: the action then belongs to that one.
void AdNetworkAds::DropInterstitialAction(const ads::FullScreenAd& ad) {
  // Two requests within the same second start two sequences. The first shows the advert; the
  // second finds it used, and wasShown() keeps it from clearing the action that the first one's
  // closing will run.
  if (ad.format() == ads::AdFormat::Interstitial && !ad.wasShown()) interstialAction = nullptr;
}

void AdNetworkAds::ShowAppOpenAd() {
  // There is no pause or overlay on this path, so the conditions are checked once, right before
  // the show. The connection is required even though the advert is already loaded.
  if (!IsAppOpenAvailable() || !InternetConnected() || BusMoving() || !sdk) return;
  sdk->Show(appOpenAd_);
}

void AdNetworkAds::OnAppStateChanged(ads::AppState state) {
  // Coming back to the foreground is not enough: the flag must also be set, so returning from
  // another full-screen advert shows nothing.
  if (state == ads::AppState::Foreground && canShowAppOpen && IsAppOpenAvailable()) ShowAppOpenAd();
}

void AdNetworkAds::Update() {
  // These copies serve the registered fields. The show methods ask the functions directly, because
  // a copy can be a frame old.
  interstitialReady = IsInterstitialAvailable();
  rewardedReady = IsRewardedAvailable();
  appOpenReady = IsAppOpenAvailable();
}

void AdNetworkAds::SetLoadingPanel(bool shown) {
  // The panel is optional; without one the adverts run the same way with no overlay.
  if (loadingAdPanel) loadingAdPanel->SetActive(shown);
}

void AdNetworkAds::Register(engine::Registry& registry) {
  using A = AdNetworkAds;
  // The registered names are separate from the members, so renaming a member in C++ does not
  // change the name that data refers to. ShowInterstitialAd has two overloads, and the cast picks
  // the one without an action.
  registry.Add<AdNetworkAds>("AdNetworkAds")
      .Field("appOpenAdID", &A::appOpenAdID)
      .Field("topCenterBannerID", &A::topCenterBannerID)
      .Field("mediumRectangleBannerID", &A::mediumRectangleBannerID)
      .Field("interstitialAdID", &A::interstitialAdID)
      .Field("rewardedAdID", &A::rewardedAdID)
      .Field("rewardedInterstitialAdID", &A::rewardedInterstitialAdID)
      .Field("rewardedAds", &A::rewardedAds)
      .Field("rewardedInterAds", &A::rewardedInterAds)
      .Field("appOpen", &A::appOpen)
      .Field("smallBanner", &A::smallBanner)
      .Field("rectangleBanner", &A::rectangleBanner)
      .Field("selectSmallBannerType", &A::selectSmallBannerType)
      .Field("ExcludeDevices", &A::ExcludeDevices)
      .Field("devicesList", &A::devicesList)
      .Field("memoryLimit", &A::memoryLimit)
      .Field("rewardedAdMemoryLimit", &A::rewardedAdMemoryLimit)
      .Field("loadingAdPanel", &A::loadingAdPanel)
      .Field("sdk", &A::sdk)
      .Field("deviceEligble", &A::deviceEligble)
      .Field("interstitialReloadRequests", &A::interstitialReloadRequests)
      .Field("rewardedReloadRequests", &A::rewardedReloadRequests)
      .Field("rewardedInterstitialReloadRequests", &A::rewardedInterstitialReloadRequests)
      .Field("appOpenReloadRequests", &A::appOpenReloadRequests)
      .Field("canShowAppOpen", &A::canShowAppOpen)
      .Field("smallBannerLoaded", &A::smallBannerLoaded)
      .Field("mediumRectangleLoaded", &A::mediumRectangleLoaded)
      .Field("iAmShowingSmallBanner", &A::iAmShowingSmallBanner)
      .Field("iAmShowingLargeBanner", &A::iAmShowingLargeBanner)
      .Field("interstitialReady", &A::interstitialReady)
      .Field("rewardedReady", &A::rewardedReady)
      .Field("appOpenReady", &A::appOpenReady)
      .Op("LoadInterstitialAd", &A::LoadInterstitialAd)
      .Op("LoadRewardedAd", &A::LoadRewardedAd)
      .Op("LoadRewardedInterstitialAd", &A::LoadRewardedInterstitialAd)
      .Op("LoadAppOpenAd", &A::LoadAppOpenAd)
      .Op("ShowInterstitialAd", static_cast<void (A::*)()>(&A::ShowInterstitialAd))
      .Op("ShowRewardedAd", &A::ShowRewardedAd)
      .Op("ShowAppOpenAd", &A::ShowAppOpenAd)
      .Op("ShowTopCenterBanner", &A::ShowTopCenterBanner)
      .Op("HideSmallBanner", &A::HideSmallBanner)
      .Op("ShowBottomLeftLargeBanner", &A::ShowBottomLeftLargeBanner)
      .Op("HideLargeBanner", &A::HideLargeBanner);
}

}  // namespace game
