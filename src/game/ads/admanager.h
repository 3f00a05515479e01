#pragma once
// The scene's advert placement facade: the one door through which the game asks for adverts
// (interstitials, rewarded adverts for a reward id, the top and box banners), and the reward
// table that pays a rewarded advert. The reward id goes to the key-value store ("RewardKey") when
// the advert is asked for and is read back when the ad network wrapper reports the reward, so a
// later request always decides what the next reward pays. With the adverts switched off in the
// ad network's settings, a rewarded request pays its reward at once, so every offer still works.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class AdNetworkAds;

class admanager : public engine::Component {
 public:
  static constexpr const char* kRewardKey = "RewardKey";

  // The facade of the running scene; set when it wakes if empty or left over from an earlier scene.
  static engine::Ref<admanager> Instance;

  // The ad network wrapper; the one that survives scene loads when the scene names none.
  engine::Ref<AdNetworkAds> adNetwork;
  engine::Ref<engine::GameObject> RateUsPanel;
  engine::Ref<engine::GameObject> showPlayerCustomizationReward, tryCarRewardPanel, GeneralRewardPanel, carRewardpopup,
      bikerewardpopup, petrewardpopup;
  // The store page rateNow opens (an http or https address; empty opens nothing).
  std::string RateUsLink;

  // Every placement call in order, as "hideBoxBanner" or "ShowRewardedVideAdGeneric(7)": a trace
  // for scripts and tests, not read by the game.
  std::vector<std::string> requests;

  void Awake() override;

  void ShowGenericVideoAd();
  // The same interstitial for an offer that needs it watched: `onClosed` runs once the player has
  // closed it, at once when the adverts are switched off, and never when none could be shown.
  void ShowGenericVideoAd(std::function<void()> onClosed);
  // A rewarded advert; `i` names what it grants (the reward table in admanager.cpp).
  void ShowRewardedVideAdGeneric(int i);
  void showBannerTop();
  void HideBannerTop();
  void showBoxBanner();
  void hideBoxBanner();
  // Pays the reward of the stored id; the wrapper calls it as the rewarded advert goes on screen.
  void rewardOfRewardedVideo();

  void OpenRateUsPanel();
  void rateNow();
  void OpenRewardCustomizedPanel();
  void OpenRewardTryCarPanel();
  void OpenRewardGeneralPanel();
  void OpenCarRewardGeneralPanel();
  void OpenBikeRewardGeneralPanel();
  void OpenPetRewardGeneralPanel();

  static void Register(engine::Registry& registry);

 private:
  AdNetworkAds* Network();
  AdNetworkAds* ShowingNetwork();
  void Grant(int id);
};

}  // namespace game
