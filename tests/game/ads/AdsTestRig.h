#pragma once
// The ad network on an object of its own (SDK, wrapper and the overlay's widgets), a scene's
// facade and a stand-in level that counts the rewards the facade pays it. The network's latency
// and fill come from the test, so loads finish on a frame the test knows.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdNetworkAds.h"
#include "game/ads/AdRewardLevel.h"
#include "game/ads/admanager.h"
#include "game/core/LevelLink.h"
#include "packages/ads_sdk/MobileAds.h"
#include "packages/vehicle/VehicleController.h"
#include "support/TestEngine.h"

namespace ads_test {

class CountingLevel : public engine::Component, public game::AdRewardLevel {
 public:
  void DoubleReward() override { ++doubled; }
  void ToolplazaReward() override { ++tolls; }
  int doubled = 0;
  int tolls = 0;
};

struct NetworkSettings {
  float fillRate = 1.0f;
  float latency = 0.5f;
  bool offline = false;
  float adSeconds = 2.0f;
  bool adverts = true;
};

// One game session with the network built; a table of cases makes one rig per case.
struct AdsRig {
  explicit AdsRig(const NetworkSettings& s = {}) { Build(s); }

  // Builds the network as the scene would; its start-up runs with the first frames.
  void Build(const NetworkSettings& s) {
    engine::World& world = te->world();
    engine::GameObject& net = world.CreateObject("AdNetwork");
    net.SetActive(false);
    overlay = &world.CreateObject("Overlay", &net.transform());
    close = &world.CreateObject("CloseBtn", &overlay->transform()).AddComponent<engine::Button>();
    loading = &world.CreateObject("LoadingAdPanel", &net.transform());
    small = &world.CreateObject("SmallBanner", &net.transform()).AddComponent<engine::RectTransform>();
    sdk = &net.AddComponent<ads::MobileAds>();
    wrapper = &net.AddComponent<game::AdNetworkAds>();
    sdk->overlay = overlay;
    sdk->overlayClose = close;
    sdk->smallBannerView = small;
    wrapper->loadingAdPanel = loading;
    wrapper->memoryLimit = 1024;
    wrapper->rewardedAdMemoryLimit = 1024;
    net.SetActive(true);
    sdk->fillRate = s.fillRate;
    sdk->latencySeconds = s.latency;
    sdk->offline = s.offline;
    sdk->adSeconds = s.adSeconds;
    sdk->adverts = s.adverts;
    facade = &world.CreateObject("AdManager").AddComponent<game::admanager>();
    engine::GameObject& levelObject = world.CreateObject("Level");
    level = &levelObject.AddComponent<CountingLevel>();
    game::LevelLink::Attach(levelObject);
  }

  void Seconds(double s) { te->RunSeconds(s); }
  void SetBusSpeed(float kmh) {
    if (bus == nullptr) {
      bus = &te->world().CreateObject("Bus").AddComponent<vehicle::VehicleController>();
      bus->MakeActivePlayer();
    }
    bus->speed = kmh;
  }

  testing_support::TestEngine te;
  ads::MobileAds* sdk = nullptr;
  game::AdNetworkAds* wrapper = nullptr;
  game::admanager* facade = nullptr;
  CountingLevel* level = nullptr;
  vehicle::VehicleController* bus = nullptr;
  engine::GameObject* overlay = nullptr;
  engine::GameObject* loading = nullptr;
  engine::Button* close = nullptr;
  engine::RectTransform* small = nullptr;
};

}  // namespace ads_test
