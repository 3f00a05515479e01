#include "game/bus/OptionWheelAnimation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimatorController.h"

namespace game {

namespace {

std::shared_ptr<engine::AnimationClip> Scale(const char* name, float from, float to) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = OptionWheelAnimation::kSeconds;
  const float end = OptionWheelAnimation::kSeconds;
  clip->AddTrack(OptionWheelAnimation::kDiscPath, engine::AnimatedProperty::LocalScale,
                 {{0.0f, glm::vec3(from, from, 1.0f)}, {end, glm::vec3(to, to, 1.0f)}});
  // Shown while it grows or shrinks; hidden once closed, so its entries take no touches.
  const bool opening = to > from;
  clip->AddTrack(OptionWheelAnimation::kDiscPath, engine::AnimatedProperty::Active,
                 {{0.0f, glm::vec3(1.0f)}, {end, glm::vec3(opening ? 1.0f : 0.0f)}});
  return clip;
}

}  // namespace

void OptionWheelAnimation::AddTo(engine::AnimationLibrary& library) {
  library.Add(Scale(kOpenClip, 0.2f, 1.0f));
  library.Add(Scale(kCloseClip, 1.0f, 0.2f));

  using Mode = engine::AnimatorConditionMode;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = kControllerName;
  controller->AddParameter("Open", engine::AnimatorParameterType::Trigger);
  controller->AddParameter("Close", engine::AnimatorParameterType::Trigger);
  // The menu starts open; Open and Closed hold the pose the last clip left.
  controller->AddState("Open");
  controller->AddState("Closing", kCloseClip);
  controller->AddState("Closed");
  controller->AddState("Opening", kOpenClip);
  controller->defaultState = "Open";
  controller->AddTransition("Open", "Closing", {{"Close", Mode::If, 0.0f}});
  controller->AddTransition("Closed", "Opening", {{"Open", Mode::If, 0.0f}});
  controller->AddTransition("Closing", "Closed").hasExitTime = true;
  controller->AddTransition("Opening", "Open").hasExitTime = true;
  // A trigger the menu already matches is used up, so it never swings back later on its own.
  controller->AddTransition("Open", "Open", {{"Open", Mode::If, 0.0f}});
  controller->AddTransition("Closed", "Closed", {{"Close", Mode::If, 0.0f}});
  library.Add(controller);
}

}  // namespace game
