#pragma once
// One loaded full-screen advert (interstitial, rewarded, rewarded interstitial or app-open). It
// can be shown once (MobileAds::Show); its events tell the owner when it closed or could not be
// shown. Destroying it makes it unshowable.

#include <functional>
#include <string>

namespace ads {

enum class AdFormat { Interstitial = 0, Rewarded = 1, RewardedInterstitial = 2, AppOpen = 3 };

const char* FormatName(AdFormat format);

class FullScreenAd {
 public:
  FullScreenAd(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}

  AdFormat format() const { return format_; }
  const std::string& unitId() const { return unitId_; }
  bool CanShowAd() const { return !shown_ && !destroyed_; }
  bool wasShown() const { return shown_; }
  void Destroy() { destroyed_ = true; }

  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void()> OnAdFullScreenContentFailed;

 private:
  friend class MobileAds;
  AdFormat format_;
  std::string unitId_;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace ads
