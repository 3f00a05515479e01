/*
 * Enabling the component starts a coroutine that steps the image through the sprites, then claims
 * the prize and puts the first sprite back.
 */
#include "game/frontend/reward_box_animation.h"

#include "engine/assets/AssetCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

namespace game {

void reward_box_animation::OnEnable() {
  // Replaces whatever the registry field put in Box_image.
  Box_image = gameObject().GetComponent<engine::Image>();
  StartCoroutine(Play());
}

engine::Routine reward_box_animation::Play() {
  for (const auto& frame : imgs) {
    if (Box_image) Box_image->sprite = frame;
    // Twenty frames, for example, delay the claim by about one second.
    co_await engine::WaitForSeconds(kFrameSeconds);
  }
  // With no frames the loop is skipped and the claim comes without a wait.
  if (dailyRewards) dailyRewards->ClaimPrize();
  if (Box_image && !imgs.empty()) Box_image->sprite = imgs.front();
}

void reward_box_animation::Register(engine::Registry& registry) {
  registry.Add<reward_box_animation>("reward_box_animation")
      .Field("Box_image", &reward_box_animation::Box_image)
      .Field("imgs", &reward_box_animation::imgs)
      .Field("dailyRewards", &reward_box_animation::dailyRewards);
}

}  // namespace game
