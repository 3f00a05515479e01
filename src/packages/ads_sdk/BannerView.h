#pragma once
// A banner: a small full-width strip or a medium rectangle at a place on the screen. The game
// creates it, loads it through MobileAds, and shows, hides or moves it; MobileAds draws it on the
// matching view of its canvas while it is loaded and shown.

#include <functional>
#include <string>

namespace ads {

enum class AdSize { SmartBanner = 0, MediumRectangle = 1 };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

class BannerView {
 public:
  BannerView(std::string unitId, AdSize size, AdPosition position)
      : unitId_(std::move(unitId)), size_(size), position_(position) {}

  const std::string& unitId() const { return unitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool isLoaded() const { return loaded_; }
  bool isVisible() const { return visible_ && loaded_ && !destroyed_; }
  bool isDestroyed() const { return destroyed_; }

  void Show() { visible_ = true; }
  void Hide() { visible_ = false; }
  void SetPosition(AdPosition position) { position_ = position; }
  void Destroy() { destroyed_ = true; }

  std::function<void()> OnBannerAdLoaded;
  std::function<void(const std::string&)> OnBannerAdLoadFailed;

 private:
  friend class MobileAds;
  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  bool loaded_ = false;
  bool visible_ = true;  // a banner shows as soon as it loads unless hidden
  bool destroyed_ = false;
};

}  // namespace ads
