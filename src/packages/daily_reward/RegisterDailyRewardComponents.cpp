/*
 * Forwards the registry to the one component of this package, so callers need not include its
 * header.
 */
#include "packages/daily_reward/RegisterDailyRewardComponents.h"

#include "engine/core/Registry.h"
#include "packages/daily_reward/DailyRewardsInterface.h"

namespace daily_reward {

void RegisterDailyRewardComponents(engine::Registry& registry) { DailyRewardsInterface::Register(registry); }

}  // namespace daily_reward
