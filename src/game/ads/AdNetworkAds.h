#pragma once
// The one component that talks to the advertising SDK. It starts the SDK, decides from the device
// which advert kinds are used at all, keeps one advert of each full-screen kind loaded with a
// small retry budget per kind, drives the small top banner and the medium-rectangle ("box")
// banner, and shows the app-open advert when the game comes back to the foreground. Full-screen
// adverts appear after a second's pause under the loading overlay, never while the player's bus
// is moving. It lives on an object that survives scene loads; the game reaches it only through
// the scene's facade (admanager).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "packages/ads_sdk/AdRequest.h"
#include "packages/ads_sdk/BannerView.h"
#include "packages/ads_sdk/FullScreenAd.h"
#include "packages/ads_sdk/MobileAds.h"

namespace engine {
class Registry;
}

namespace game {

enum class SmallBannerType { SimpleBanner = 0, AnchoredAdaptive = 1 };

class AdNetworkAds : public engine::Component {
 public:
  // The wrapper of the running game: the first one woken; later copies (each scene may carry one
  // so that it also starts on its own) remove themselves.
  static engine::Ref<AdNetworkAds> instance;

  // Editor values.
  std::string appOpenAdID, topCenterBannerID, mediumRectangleBannerID, interstitialAdID, rewardedAdID,
      rewardedInterstitialAdID;
  bool rewardedAds = true, rewardedInterAds = true, appOpen = true, smallBanner = true, rectangleBanner = true;
  int selectSmallBannerType = 0;  // SmallBannerType; not read (the small banner is always a smart banner)
  bool ExcludeDevices = false;
  std::vector<std::string> devicesList;  // device model fragments that get no banners
  int memoryLimit = 1024;                // MB: at or below, no full-screen adverts; below, no banners
  int rewardedAdMemoryLimit = 1024;      // MB: at or below, no rewarded adverts
  engine::Ref<engine::GameObject> loadingAdPanel;
  engine::Ref<ads::MobileAds> sdk;  // the SDK on this object

  // State.
  std::string deviceModel;
  bool deviceEligble = true;
  int interstitialReloadRequests = 1, rewardedReloadRequests = 1, rewardedInterstitialReloadRequests = 1,
      appOpenReloadRequests = 1;
  bool canShowAppOpen = true;
  bool smallBannerLoaded = false, mediumRectangleLoaded = false;
  bool iAmShowingSmallBanner = false, iAmShowingLargeBanner = false;
  int npaValue = 0;
  // Read-outs for scripts: which adverts are loaded and ready to show.
  bool interstitialReady = false, rewardedReady = false, appOpenReady = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ShowInterstitialAd();
  void ShowInterstitialAd(std::function<void()> action);
  void ShowRewardedAd();
  void ShowRewardedInterstitialAd();
  void ShowTopCenterBanner();
  void ShowTopRightBanner();
  void ShowTopLeftBanner();
  void ShowBottomCenterBanner();
  void ShowBottomLeftBanner();
  void ShowBottomRightBanner();
  void HideSmallBanner();
  void ShowBottomRightLargeBanner();
  void ShowBottomLeftLargeBanner();
  void ShowTopRightLargeBanner();
  void ShowTopLeftLargeBanner();
  void HideLargeBanner();
  void LoadInterstitialAd();
  void LoadRewardedAd();
  void LoadRewardedInterstitialAd();
  void LoadAppOpenAd();
  void LoadTopCenterBannerAd();
  void LoadMediumBannerAd();
  void ShowAppOpenAd();

  bool IsInterstitialAvailable() const;
  bool IsRewardedAvailable() const;
  bool IsAppOpenAvailable() const;
  bool InternetConnected() const;
  ads::AdRequest CreateAdRequest();

  // The game's switch for all adverts (the ad network's settings file); on when there is no SDK.
  bool advertsOn() const;
  // The player's bus is on the move: no full-screen advert may cover the road now.
  bool BusMoving() const;

  // Sequences of the SDK, public for scripts and tests.
  void NetworkInitialized();
  void OnAppStateChanged(ads::AppState state);

  static void Register(engine::Registry& registry);

 private:
  using AdSlot = std::shared_ptr<ads::FullScreenAd>;

  engine::Routine After(double realSeconds, std::function<void()> call);
  void LoadFullScreen(ads::AdFormat format, int successBudget, bool needsOnline);
  void Watch(const AdSlot& ad);
  void OnFullScreenClosed(ads::AdFormat format);
  void Reload(ads::AdFormat format);
  AdSlot& Slot(ads::AdFormat format);
  int& Budget(ads::AdFormat format);
  const std::string& UnitOf(ads::AdFormat format) const;
  engine::Routine ShowSequence(AdSlot ad, bool showPanelFirst, bool reward);
  void ShowSmallAt(ads::AdPosition position);
  void ShowLargeAt(ads::AdPosition position);
  void SetLoadingPanel(bool shown);
  // Forgets the action of an interstitial that will not be shown.
  void DropInterstitialAction(const ads::FullScreenAd& ad);

  AdSlot interstitial_, rewarded_, rewardedInterstitial_, appOpenAd_;
  std::shared_ptr<ads::BannerView> topCenterBanner, mediumRectangleBanner;
  std::function<void()> interstialAction;
};

}  // namespace game
