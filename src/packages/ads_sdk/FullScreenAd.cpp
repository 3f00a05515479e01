/*
 * Gives each advert format a readable name; a value outside the enum falls through to the plain
 * "advert".
 */
#include "packages/ads_sdk/FullScreenAd.h"

namespace ads {

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::RewardedInterstitial: return "rewarded interstitial";
    case AdFormat::AppOpen: return "app-open";
  }
  return "advert";
}

}  // namespace ads
