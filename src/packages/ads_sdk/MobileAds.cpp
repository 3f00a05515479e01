/*
 * Plays the ad network locally. Requests go into pending_ with a ready time; each Update finishes
 * those that are due, as offline or by a random draw against fillRate, and then advances the
 * advert on screen, draws the banners and reports focus changes. LoadAd hands its caller a new
 * FullScreenAd, which Show puts on the overlay and CloseAd takes down once the countdown is over.
 * Callbacks run inside these calls and may call back in, so shared state is settled before they
 * are invoked.
 */
#include "packages/ads_sdk/MobileAds.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"

namespace ads {

namespace {

// Anchor and pivot of a banner's view for each place on the screen.
glm::vec2 AnchorOf(AdPosition position) {
  // The y axis runs upwards: 1 is the top edge and 0 the bottom.
  switch (position) {
    case AdPosition::Top: return {0.5f, 1.0f};
    case AdPosition::Bottom: return {0.5f, 0.0f};
    case AdPosition::TopLeft: return {0.0f, 1.0f};
    case AdPosition::TopRight: return {1.0f, 1.0f};
    case AdPosition::BottomLeft: return {0.0f, 0.0f};
    case AdPosition::BottomRight: return {1.0f, 0.0f};
    case AdPosition::Center: return {0.5f, 0.5f};
  }
  return {0.5f, 1.0f};
}

}  // namespace

void MobileAds::Awake() {
  // This replaces whatever the registered fields held, even without a file, since Load then
  // returns the defaults.
  UseSettings(AdNetworkSettings::Load(engine().data(), engine().log()));
  // Its own generator: how often the network fills must not move the game's random sequence.
  random_.Seed(engine().config().seed * 7919u + 17u);
  SetOverlayShown(false);
  if (overlayClose) overlayClose->onClick.AddListener([this] { CloseAd(); });
}

void MobileAds::UseSettings(const AdNetworkSettings& settings) {
  adverts = settings.adverts;
  fillRate = settings.fillRate;
  latencySeconds = settings.latencySeconds;
  offline = settings.offline;
  adSeconds = settings.adSeconds;
}

// Latency is read here, so changing it later leaves waiting requests alone, whereas `offline` and
// `fillRate` are read when the request falls due. A negative latency counts as zero.
void MobileAds::Schedule(std::function<void(bool, const std::string&)> finish) {
  pending_.push_back({time().unscaledTime() + std::max(0.0f, latencySeconds), std::move(finish)});
}

void MobileAds::Initialize(std::function<void()> onComplete) {
  // Initialising works offline too: it only sets the SDK up; loads are what need the network.
  Schedule([this, done = std::move(onComplete)](bool, const std::string&) {
    initialized_ = true;
    if (done) done();
  });
}

void MobileAds::LoadAd(AdFormat format, const std::string& unitId, const AdRequest& /*request*/, LoadCallback done) {
  ++loadsRequested;
  // The format is used directly as an index into an array of four, so a new AdFormat value needs a
  // larger array.
  ++loadsByFormat_[static_cast<size_t>(format)];
  Schedule([this, format, unitId, done = std::move(done)](bool filled, const std::string& error) {
    if (!filled) {
      ++loadsFailed;
      if (done) done(nullptr, error);
      return;
    }
    if (done) done(std::make_shared<FullScreenAd>(format, unitId), {});
  });
}

std::shared_ptr<BannerView> MobileAds::CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) {
  auto banner = std::make_shared<BannerView>(unitId, size, position);
  // Only a weak pointer is kept: the caller owns the banner, and dropping it is enough for
  // DrawBanners to forget it.
  banners_.push_back(banner);
  return banner;
}

void MobileAds::LoadBanner(const std::shared_ptr<BannerView>& banner, const AdRequest& /*request*/) {
  if (!banner) return;
  ++loadsRequested;
  // A weak capture keeps a waiting load from prolonging the banner's life. If the banner is gone
  // or destroyed by then, the result is ignored and not counted as failed.
  std::weak_ptr<BannerView> weak = banner;
  Schedule([this, weak](bool filled, const std::string& error) {
    auto view = weak.lock();
    if (!view || view->destroyed_) return;
    // A failed reload also clears the flag, so a banner that was showing disappears.
    view->loaded_ = filled;
    if (!filled) {
      ++loadsFailed;
      if (view->OnBannerAdLoadFailed) view->OnBannerAdLoadFailed(error);
    } else if (view->OnBannerAdLoaded) {
      view->OnBannerAdLoaded();
    }
  });
}

bool MobileAds::Show(const std::shared_ptr<FullScreenAd>& ad, std::function<void()> onUserEarnedReward) {
  if (!ad) return false;
  // An advert refused because another is up is not marked as shown, so it can be tried again
  // later.
  if (!ad->CanShowAd() || shown_) {
    if (ad->OnAdFullScreenContentFailed) ad->OnAdFullScreenContentFailed();
    return false;
  }
  ad->shown_ = true;
  shown_ = ad;
  const bool rewarded = ad->format() == AdFormat::Rewarded || ad->format() == AdFormat::RewardedInterstitial;
  // For kinds without a reward the callback is dropped here, so AdvanceShownAd has nothing to pay.
  shownReward_ = rewarded ? std::move(onUserEarnedReward) : std::function<void()>();
  secondsLeft = std::max(0.0f, adSeconds);
  adOnScreen = true;
  if (overlayTitle) overlayTitle->text = rewarded ? "REWARDED ADVERT" : "ADVERT";
  SetOverlayShown(true);
  // A step of zero sets the countdown text and the close button at once. With adSeconds at 0 it
  // also pays the reward, before the opened event.
  AdvanceShownAd(0.0f);
  if (ad->OnAdFullScreenContentOpened) ad->OnAdFullScreenContentOpened();
  return true;
}

void MobileAds::CloseAd() {
  if (!shown_ || secondsLeft > 0.0f) return;
  // The advert is taken out of shown_ before its closed event runs, so a handler may call Show for
  // the next one without being refused.
  std::shared_ptr<FullScreenAd> closed = std::move(shown_);
  shown_.reset();
  adOnScreen = false;
  SetOverlayShown(false);
  if (closed->OnAdFullScreenContentClosed) closed->OnAdFullScreenContentClosed();
}

void MobileAds::Update() {
  const float step = time().unscaledDeltaTime();
  // Loads finish before the banners are drawn, so a banner filled in this frame appears in the
  // same frame.
  RunDueLoads();
  AdvanceShownAd(step);
  DrawBanners();
  NotifyFocus();
}

// Each due load is taken out before it finishes: a finish that loads again adds to the list.
void MobileAds::RunDueLoads() {
  const double now = time().unscaledTime();
  std::vector<PendingLoad> due;
  // Requests still waiting move to the front and the due ones to the back, both in the order they
  // were made. Due requests therefore finish in request order, even if a later one had the earlier
  // ready time.
  auto split =
      std::stable_partition(pending_.begin(), pending_.end(), [now](const PendingLoad& p) { return p.readyAt > now; });
  std::move(split, pending_.end(), std::back_inserter(due));
  pending_.erase(split, pending_.end());
  for (PendingLoad& load : due) {
    if (offline) {
      load.finish(false, "offline");
      continue;
    }
    // The number is drawn even at a fillRate of 1, where the second test guarantees a fill
    // whatever the draw. Initialize also uses up a draw, though it ignores the result.
    const bool filled = random_.value() < fillRate || fillRate >= 1.0f;
    load.finish(filled, filled ? std::string() : "no fill");
  }
}

void MobileAds::AdvanceShownAd(float seconds) {
  if (!shown_) return;
  secondsLeft = std::max(0.0f, secondsLeft - seconds);
  // Rounding up keeps the text from reaching zero early: 4.2 seconds left shows "CLOSES IN 5", and
  // the text is emptied only at 0.
  if (overlayCountdown)
    overlayCountdown->text =
        secondsLeft > 0.0f ? "CLOSES IN " + std::to_string(static_cast<int>(std::ceil(secondsLeft))) : "";
  if (overlayClose) overlayClose->gameObject().SetActive(secondsLeft <= 0.0f);
  // The reward is the player's once the advert has run its time.
  if (secondsLeft <= 0.0f && shownReward_) {
    // The callback is moved out and the member cleared before the call, so the reward is paid once
    // although this runs every frame until the advert closes.
    auto reward = std::move(shownReward_);
    shownReward_ = nullptr;
    reward();
  }
}

void MobileAds::DrawBanners() {
  bool smallShown = false, largeShown = false;
  for (auto it = banners_.begin(); it != banners_.end();) {
    auto banner = it->lock();
    if (!banner || banner->isDestroyed()) {
      it = banners_.erase(it);
      continue;
    }
    engine::Ref<engine::RectTransform>& view =
        banner->size() == AdSize::SmartBanner ? smallBannerView : largeBannerView;
    bool& shown = banner->size() == AdSize::SmartBanner ? smallShown : largeShown;
    // Each size has one view, so of two visible banners of the same size the one created first
    // gets it.
    if (banner->isVisible() && view && !shown) {
      shown = true;
      const glm::vec2 anchor = AnchorOf(banner->position());
      // Sharing one point for anchors and pivot, with no offset, sets the view flush with its
      // place: TopRight, {1, 1}, puts its top right corner on that of its parent.
      view->anchorMin = view->anchorMax = view->pivot = anchor;
      view->anchoredPosition = glm::vec2(0.0f);
    }
    ++it;
  }
  if (smallBannerView && smallBannerView->gameObject().activeSelf() != smallShown)
    smallBannerView->gameObject().SetActive(smallShown);
  if (largeBannerView && largeBannerView->gameObject().activeSelf() != largeShown)
    largeBannerView->gameObject().SetActive(largeShown);
}

void MobileAds::NotifyFocus() {
  const engine::Input& input = engine().input();
  if (!input.focusChanged()) return;
  const AppState state = input.hasFocus() ? AppState::Foreground : AppState::Background;
  for (const auto& listener : appStateListeners_) listener(state);
}

void MobileAds::SetOverlayShown(bool shown) {
  if (overlay) overlay->SetActive(shown);
}

void MobileAds::Register(engine::Registry& registry) {
  registry.Add<MobileAds>("MobileAds")
      .Field("overlay", &MobileAds::overlay)
      .Field("overlayTitle", &MobileAds::overlayTitle)
      .Field("overlayCountdown", &MobileAds::overlayCountdown)
      .Field("overlayClose", &MobileAds::overlayClose)
      .Field("smallBannerView", &MobileAds::smallBannerView)
      .Field("largeBannerView", &MobileAds::largeBannerView)
      .Field("adverts", &MobileAds::adverts)
      .Field("fillRate", &MobileAds::fillRate)
      .Field("latencySeconds", &MobileAds::latencySeconds)
      .Field("offline", &MobileAds::offline)
      .Field("adSeconds", &MobileAds::adSeconds)
      .Field("adOnScreen", &MobileAds::adOnScreen)
      .Field("secondsLeft", &MobileAds::secondsLeft)
      .Field("loadsRequested", &MobileAds::loadsRequested)
      .Field("loadsFailed", &MobileAds::loadsFailed)
      .Op("CloseAd", &MobileAds::CloseAd);
}

}  // namespace ads
