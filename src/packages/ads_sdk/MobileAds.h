#pragma once
// The advertising SDK's runtime: initialisation, loads that take time and sometimes fail,
// banners drawn on their views, full-screen adverts shown as an overlay with a countdown and a
// close button, and app-state notifications from the window's focus. It lives on the object of
// the game's advert wrapper (which survives scene loads) and answers on the main thread, in real
// time: a paused game still loads and closes adverts. How the network behaves (fill rate,
// latency, offline) comes from AdNetworkSettings.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/ads_sdk/AdNetworkSettings.h"
#include "packages/ads_sdk/AdRequest.h"
#include "packages/ads_sdk/BannerView.h"
#include "packages/ads_sdk/FullScreenAd.h"

namespace engine {
class Registry;
}

namespace ads {

enum class AppState { Foreground, Background };

class MobileAds : public engine::Component {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

  // The overlay a full-screen advert is drawn on, its texts and its close button.
  engine::Ref<engine::GameObject> overlay;
  engine::Ref<engine::Text> overlayTitle;
  engine::Ref<engine::Text> overlayCountdown;
  engine::Ref<engine::Button> overlayClose;
  // Where the banners are drawn: a strip for the small banner, a box for the medium rectangle.
  engine::Ref<engine::RectTransform> smallBannerView;
  engine::Ref<engine::RectTransform> largeBannerView;

  // How the network behaves: read from AdNetworkSettings::kFileName when it wakes; scripts and
  // tests may change them at run time.
  bool adverts = true;  // the game's switch for all adverts
  float fillRate = 0.9f;
  float latencySeconds = 1.5f;
  bool offline = false;
  float adSeconds = 5.0f;

  // Read-outs for scripts and tests.
  bool adOnScreen = false;   // a full-screen advert is up
  float secondsLeft = 0.0f;  // until it may be closed
  int loadsRequested = 0;
  int loadsFailed = 0;
  // Full-screen loads asked for, by kind.
  int loadsOf(AdFormat format) const { return loadsByFormat_[static_cast<size_t>(format)]; }

  void Awake() override;
  void Update() override;

  // Starts the SDK; `onComplete` runs once it is ready (after the network's latency).
  void Initialize(std::function<void()> onComplete);
  bool initialized() const { return initialized_; }
  // Loads a full-screen advert; `done` gets it, or null and the reason ("offline", "no fill").
  void LoadAd(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback done);
  std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position);
  // Loads the banner's content; its OnBannerAdLoaded or OnBannerAdLoadFailed tells the outcome.
  void LoadBanner(const std::shared_ptr<BannerView>& banner, const AdRequest& request);
  // Puts `ad` on screen. Rewarded kinds call `onUserEarnedReward` when the countdown ends. False
  // (and the ad's OnAdFullScreenContentFailed) when it cannot be shown or another advert is up.
  bool Show(const std::shared_ptr<FullScreenAd>& ad, std::function<void()> onUserEarnedReward = {});
  // The overlay's close button: ends the advert on screen once its countdown has run out.
  void CloseAd();
  void SubscribeAppState(std::function<void(AppState)> listener) { appStateListeners_.push_back(std::move(listener)); }

  bool online() const { return !offline; }
  // Takes the settings of the file (or any other) as the network's behaviour.
  void UseSettings(const AdNetworkSettings& settings);

  static void Register(engine::Registry& registry);

 private:
  struct PendingLoad {
    double readyAt = 0.0;  // real time
    std::function<void(bool filled, const std::string& error)> finish;
  };

  void Schedule(std::function<void(bool, const std::string&)> finish);
  void RunDueLoads();
  void AdvanceShownAd(float seconds);
  void DrawBanners();
  void NotifyFocus();
  void SetOverlayShown(bool shown);

  engine::Random random_;
  bool initialized_ = false;
  std::vector<PendingLoad> pending_;
  std::array<int, 4> loadsByFormat_{};
  std::vector<std::weak_ptr<BannerView>> banners_;
  std::shared_ptr<FullScreenAd> shown_;
  std::function<void()> shownReward_;
  std::vector<std::function<void(AppState)>> appStateListeners_;
};

}  // namespace ads
