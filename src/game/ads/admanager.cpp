#include "game/ads/admanager.h"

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

}  // namespace game
