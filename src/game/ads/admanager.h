#pragma once
// The scene's advert placement facade: banners, interstitials and rewarded adverts on request.
// Stand-in until the advert facade is built: records requests, shows nothing.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

class admanager : public engine::Component {
 public:
  // The facade of the running scene; set when it wakes if empty or left over from an earlier scene.
  static engine::Ref<admanager> Instance;

  // Every request in order, as "hideBoxBanner" or "ShowRewardedVideAdGeneric(7)".
  std::vector<std::string> requests;

  void Awake() override;

  void hideBoxBanner();
  void showBannerTop();
  void showBoxBanner();
  // An interstitial advert.
  void ShowGenericVideoAd();
  // A rewarded advert; `reward` names what watching it grants (3 double level reward, 7 toll, ...).
  void ShowRewardedVideAdGeneric(int reward);

  static void Register(engine::Registry& registry);
};

}  // namespace game
