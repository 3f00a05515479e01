#pragma once
// The chest of the daily-reward panel: each time the panel opens, the chest plays its frames and
// then claims today's prize through the daily-reward package.

#include <memory>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "packages/daily_reward/DailyRewardsInterface.h"

namespace engine {
class Registry;
}

namespace game {

class reward_box_animation : public engine::Component {
 public:
  static constexpr double kFrameSeconds = 0.05;

  engine::Ref<engine::Image> Box_image;  // the chest image; taken from this object
  std::vector<std::shared_ptr<engine::Sprite>> imgs;
  engine::Ref<daily_reward::DailyRewardsInterface> dailyRewards;

  void OnEnable() override;

  static void Register(engine::Registry& registry);

 private:
  engine::Routine Play();
};

}  // namespace game
