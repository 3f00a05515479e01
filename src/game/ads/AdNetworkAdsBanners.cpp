// The wrapper's two banners: the small one across the top and the medium rectangle ("box").
// The game says where it wants each; a banner still loading shows up there when it arrives.
#include <exception>

#include "engine/Engine.h"
#include "game/ads/AdNetworkAds.h"

namespace game {

// Replaces the small banner with a new view and starts its load. A view from an earlier call is
// destroyed first, but the wish in iAmShowingSmallBanner carries over, so the new advert appears
// by itself if the old one was wanted.
void AdNetworkAds::LoadTopCenterBannerAd() {
  if (!sdk) return;
  try {
    if (topCenterBanner) topCenterBanner->Destroy();
    topCenterBanner = sdk->CreateBannerView(topCenterBannerID, ads::AdSize::SmartBanner, ads::AdPosition::Top);
    // The callback is stored in the banner, so capturing the shared pointer would make the banner
    // own itself and it would never be freed.
    std::weak_ptr<ads::BannerView> weak = topCenterBanner;
    topCenterBanner->OnBannerAdLoaded = [this, weak] {
      smallBannerLoaded = true;
      // The wish is read when the advert arrives, not when the load starts, so a Show call made in
      // between still counts.
      if (auto banner = weak.lock()) iAmShowingSmallBanner ? banner->Show() : banner->Hide();
    };
    topCenterBanner->OnBannerAdLoadFailed = [this](const std::string&) { smallBannerLoaded = false; };
    // Hidden before the request goes out, so nothing appears until the load callback has looked at
    // the wish.
    topCenterBanner->Hide();
    sdk->LoadBanner(topCenterBanner, CreateAdRequest());
  } catch (const std::exception& e) {
    engine().log().Error(std::string("adverts: small banner: ") + e.what());
    // The error is logged and then passed on, so callers must be ready for the exception.
    throw;
  }
}

void AdNetworkAds::LoadMediumBannerAd() {
  // Unlike the small banner, the box is not even created without a connection; a view from an
  // earlier load then stays as it is.
  if (!sdk || !InternetConnected()) return;
  try {
    if (mediumRectangleBanner) mediumRectangleBanner->Destroy();
    mediumRectangleBanner =
        sdk->CreateBannerView(mediumRectangleBannerID, ads::AdSize::MediumRectangle, ads::AdPosition::BottomLeft);
    std::weak_ptr<ads::BannerView> weak = mediumRectangleBanner;
    mediumRectangleBanner->OnBannerAdLoaded = [this, weak] {
      mediumRectangleLoaded = true;
      if (auto banner = weak.lock()) iAmShowingLargeBanner ? banner->Show() : banner->Hide();
    };
    // A failed load leaves iAmShowingLargeBanner alone, so a later load that succeeds can still
    // show the box.
    mediumRectangleBanner->OnBannerAdLoadFailed = [this](const std::string&) { mediumRectangleLoaded = false; };
    mediumRectangleBanner->Hide();
    sdk->LoadBanner(mediumRectangleBanner, CreateAdRequest());
  } catch (const std::exception& e) {
    engine().log().Error(std::string("adverts: box banner: ") + e.what());
    throw;
  }
}

void AdNetworkAds::ShowSmallAt(ads::AdPosition position) {
  if (topCenterBanner && smallBannerLoaded) {
    topCenterBanner->SetPosition(position);
    topCenterBanner->Show();
  }
  // Set whether or not the banner has arrived: without it the load callback would hide the advert
  // it has just received.
  iAmShowingSmallBanner = true;
}

// One view serves all six placements, so asking for another corner moves the banner rather than
// adding a second one.
void AdNetworkAds::ShowTopCenterBanner() { ShowSmallAt(ads::AdPosition::Top); }
void AdNetworkAds::ShowTopRightBanner() { ShowSmallAt(ads::AdPosition::TopRight); }
void AdNetworkAds::ShowTopLeftBanner() { ShowSmallAt(ads::AdPosition::TopLeft); }
void AdNetworkAds::ShowBottomCenterBanner() { ShowSmallAt(ads::AdPosition::Bottom); }
void AdNetworkAds::ShowBottomLeftBanner() { ShowSmallAt(ads::AdPosition::BottomLeft); }
void AdNetworkAds::ShowBottomRightBanner() { ShowSmallAt(ads::AdPosition::BottomRight); }

// Hiding a banner that has not arrived yet changes nothing: the wish to show it stands.
void AdNetworkAds::HideSmallBanner() {
  if (!topCenterBanner || !smallBannerLoaded) return;
  iAmShowingSmallBanner = false;
  topCenterBanner->Hide();
}

void AdNetworkAds::ShowLargeAt(ads::AdPosition position) {
  if (mediumRectangleBanner && mediumRectangleLoaded) {
    mediumRectangleBanner->SetPosition(position);
    mediumRectangleBanner->Show();
  }
  iAmShowingLargeBanner = true;
}

void AdNetworkAds::ShowBottomRightLargeBanner() { ShowLargeAt(ads::AdPosition::BottomRight); }
void AdNetworkAds::ShowBottomLeftLargeBanner() { ShowLargeAt(ads::AdPosition::BottomLeft); }
void AdNetworkAds::ShowTopRightLargeBanner() { ShowLargeAt(ads::AdPosition::TopRight); }
void AdNetworkAds::ShowTopLeftLargeBanner() { ShowLargeAt(ads::AdPosition::TopLeft); }

void AdNetworkAds::HideLargeBanner() {
  // With the rectangleBanner setting off this does nothing, even for a loaded box.
  if (mediumRectangleBanner && mediumRectangleLoaded && rectangleBanner) mediumRectangleBanner->Hide();
}

}  // namespace game
