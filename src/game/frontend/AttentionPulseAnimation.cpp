/*
 * Builds a looping scale clip and a controller whose default state plays it; the two are linked by
 * the clip's name.
 */
#include "game/frontend/AttentionPulseAnimation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimatorController.h"

namespace game {

void AttentionPulseAnimation::AddTo(engine::AnimationLibrary& library) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = kClip;
  clip->length = kPulseSeconds;
  clip->loop = true;
  const glm::vec3 rest(1.0f);
  // Keys lie at 0, 0.45 and 0.9 seconds with scales 1, 1.08 and 1. Equal first and last keys let
  // the loop restart without a jump.
  clip->AddTrack(
      "", engine::AnimatedProperty::LocalScale,
      {{0.0f, rest}, {kPulseSeconds * 0.5f, glm::vec3(kPeakScale, kPeakScale, 1.0f)}, {kPulseSeconds, rest}});
  library.Add(clip);

  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = kControllerName;
  controller->AddState("Pulse", kClip, 1.0f, true);
  controller->defaultState = "Pulse";
  library.Add(controller);
}

}  // namespace game
