#include "game/bus/BusDoorAnimation.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"

namespace game {

namespace {

std::shared_ptr<engine::AnimationClip> Swing(const char* name, float from, float to) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = BusDoorAnimation::kSwingSeconds;
  clip->AddTrack("", engine::AnimatedProperty::LocalEulerAngles,
                 {{0.0f, {0.0f, from, 0.0f}}, {BusDoorAnimation::kSwingSeconds, {0.0f, to, 0.0f}}});
  return clip;
}

}  // namespace

void BusDoorAnimation::AddTo(engine::AnimationLibrary& library) {
  library.Add(Swing(kOpenClip, 0.0f, kOpenAngle));
  library.Add(Swing(kCloseClip, kOpenAngle, 0.0f));

  using Mode = engine::AnimatorConditionMode;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = kControllerName;
  controller->AddParameter("Open", engine::AnimatorParameterType::Trigger);
  controller->AddParameter("Close", engine::AnimatorParameterType::Trigger);
  // Closed and Open have no clip: the leaf holds the pose the last swing left.
  controller->AddState("Closed");
  controller->AddState("Opening", kOpenClip);
  controller->AddState("Open");
  controller->AddState("Closing", kCloseClip);
  controller->defaultState = "Closed";
  controller->AddTransition("Closed", "Opening", {{"Open", Mode::If, 0.0f}});
  controller->AddTransition("Open", "Closing", {{"Close", Mode::If, 0.0f}});
  // A swing always finishes before the next one starts, so the leaf never jumps.
  auto& opened = controller->AddTransition("Opening", "Open");
  opened.hasExitTime = true;
  auto& closed = controller->AddTransition("Closing", "Closed");
  closed.hasExitTime = true;
  // A trigger the door is already in step with is used up here; left pending it would swing the
  // door back at the next opposite command.
  controller->AddTransition("Closed", "Closed", {{"Close", Mode::If, 0.0f}});
  controller->AddTransition("Open", "Open", {{"Open", Mode::If, 0.0f}});
  library.Add(controller);
}

std::shared_ptr<engine::AnimatorController> BusDoorAnimation::Controller(engine::Engine& engine) {
  auto& library = engine.assets().animations();
  // A scene that named the door before the game made it left an empty stand-in under its name.
  if (auto found = library.FindController(kControllerName); found && !found->states.empty()) return found;
  AddTo(library);
  return library.FindController(kControllerName);
}

}  // namespace game
