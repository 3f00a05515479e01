#include "game/ads/RegisterAdsComponents.h"

#include "engine/core/Registry.h"
#include "game/ads/admanager.h"

namespace game {

void RegisterAdsComponents(engine::Registry& registry) {
  registry.Add<admanager>("admanager")
      .Op("hideBoxBanner", &admanager::hideBoxBanner)
      .Op("showBannerTop", &admanager::showBannerTop)
      .Op("showBoxBanner", &admanager::showBoxBanner)
      .Op("ShowGenericVideoAd", &admanager::ShowGenericVideoAd)
      .Op("ShowRewardedVideAdGeneric", &admanager::ShowRewardedVideAdGeneric);
}

}  // namespace game
