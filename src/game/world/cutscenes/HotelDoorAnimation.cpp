/*
 * Builds the door's swing as a clip and a controller with a single state that plays it, and adds
 * both to the library.
 */
#include "game/world/cutscenes/HotelDoorAnimation.h"

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimatorController.h"

namespace game {

void HotelDoorAnimation::AddTo(engine::AnimationLibrary& library) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "HotelDoorOpen";
  clip->length = kSeconds;
  // Two keys turn the leaf from 0 to -100 degrees in 1.2 s, about 83 degrees a second on average.
  clip->AddTrack("Leaf", engine::AnimatedProperty::LocalEulerAngles,
                 {{0.0f, {0, 0, 0}}, {kSeconds, {0, kOpenAngle, 0}}});
  library.Add(clip);
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = kController;
  controller->AddState("Open", "HotelDoorOpen");
  // As the default state it needs no parameter or trigger: enabling the animator is enough.
  controller->defaultState = "Open";
  library.Add(controller);
}

}  // namespace game
