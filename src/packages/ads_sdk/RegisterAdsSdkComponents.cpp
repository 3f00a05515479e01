/*
 * Passes the registry on to MobileAds, the one component registered here.
 */
#include "packages/ads_sdk/RegisterAdsSdkComponents.h"

#include "engine/core/Registry.h"
#include "packages/ads_sdk/MobileAds.h"

namespace ads {

void RegisterAdsSdkComponents(engine::Registry& registry) { MobileAds::Register(registry); }

}  // namespace ads
