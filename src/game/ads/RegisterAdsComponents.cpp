#include "game/ads/RegisterAdsComponents.h"

#include "engine/core/Registry.h"
#include "game/ads/admanager.h"

namespace game {

void RegisterAdsComponents(engine::Registry& registry) { admanager::Register(registry); }

}  // namespace game
