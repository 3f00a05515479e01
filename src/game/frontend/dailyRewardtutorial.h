#pragma once
// Remembers that the player has claimed a daily reward once, so the hint pointing at the chest
// is shown only until then.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Registry;
}

namespace game {

class dailyRewardtutorial : public engine::Component {
 public:
  static constexpr const char* kSeenKey = "DailyRewrad_Tutorial";

  engine::Ref<engine::GameObject> tutorialObject;  // the hint

  void OnEnable() override;
  void ClaimClick();

  static void Register(engine::Registry& registry);
};

}  // namespace game
