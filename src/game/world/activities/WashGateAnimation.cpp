/*
 * Builds the gate's clip and a one-state controller in code and adds both to the library. The
 * state refers to the clip by name, so "WashGateRaise" must match in both places; being the
 * default state, it needs no trigger.
 */
#include "game/world/activities/WashGateAnimation.h"

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimatorController.h"

namespace game {

void WashGateAnimation::AddTo(engine::AnimationLibrary& library) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "WashGateRaise";
  clip->length = kSeconds;
  // Only z turns, from 0 degrees at 0 s to 82 at 1.5 s, the clip's end.
  clip->AddTrack("Boom", engine::AnimatedProperty::LocalEulerAngles,
                 {{0.0f, {0, 0, 0}}, {kSeconds, {0, 0, kRaisedAngle}}});
  clip->AddEvent(0.0f, "PlaySound");
  library.Add(clip);
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = kController;
  controller->AddState("Raise", "WashGateRaise");
  controller->defaultState = "Raise";
  library.Add(controller);
}

}  // namespace game
