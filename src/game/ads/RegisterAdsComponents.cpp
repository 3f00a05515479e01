#include "game/ads/RegisterAdsComponents.h"

#include "engine/core/Registry.h"
#include "game/ads/AdNetworkAds.h"
#include "game/ads/ServicesSetup.h"
#include "game/ads/admanager.h"

namespace game {

// The wrapper before the facade that refers to it.
void RegisterAdsComponents(engine::Registry& registry) {
  AdNetworkAds::Register(registry);
  admanager::Register(registry);
  ServicesSetup::Register(registry);
}

}  // namespace game
