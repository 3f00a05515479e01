#include "game/ads/admanager.h"

#include "engine/core/Registry.h"

namespace game {

engine::Ref<admanager> admanager::Instance;

void admanager::Awake() {
  if (!Instance) Instance = this;
}

void admanager::hideBoxBanner() { requests.emplace_back("hideBoxBanner"); }
void admanager::showBannerTop() { requests.emplace_back("showBannerTop"); }
void admanager::showBoxBanner() { requests.emplace_back("showBoxBanner"); }
void admanager::ShowGenericVideoAd() { requests.emplace_back("ShowGenericVideoAd"); }
void admanager::ShowRewardedVideAdGeneric(int reward) {
  requests.push_back("ShowRewardedVideAdGeneric(" + std::to_string(reward) + ")");
}

void admanager::Register(engine::Registry& registry) {
  registry.Add<admanager>("admanager")
      .Op("hideBoxBanner", &admanager::hideBoxBanner)
      .Op("showBannerTop", &admanager::showBannerTop)
      .Op("showBoxBanner", &admanager::showBoxBanner)
      .Op("ShowGenericVideoAd", &admanager::ShowGenericVideoAd)
      .Op("ShowRewardedVideAdGeneric", &admanager::ShowRewardedVideAdGeneric);
}

}  // namespace game
