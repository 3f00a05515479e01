#pragma once
// Registers the daily-reward package's components so that scene files can name them.

namespace engine {
class Registry;
}

namespace daily_reward {

void RegisterDailyRewardComponents(engine::Registry& registry);

}  // namespace daily_reward
