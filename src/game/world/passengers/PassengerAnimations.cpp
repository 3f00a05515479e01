/*
 * Builds the walkers' controller in code and shares one copy through the engine's animation
 * library. Controller() looks it up by name and builds it only when that finds nothing.
 */
#include "game/world/passengers/PassengerAnimations.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"

namespace game {

void PassengerAnimations::AddTo(engine::AnimationLibrary& library) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = kControllerName;
  for (const char* state : {"Idle", "Walk", "Sit"}) {
    controller->AddParameter(state, engine::AnimatorParameterType::Trigger);
    controller->AddState(state, {}, 1.0f, true);
    // The trigger and the state share one name, so SetTrigger("Sit") leads to "Sit" from any
    // state.
    controller->AddTransition(engine::AnimatorTransition::kAnyState, state,
                              {{state, engine::AnimatorConditionMode::If, 0.0f}});
  }
  controller->defaultState = "Idle";
  // The pointer is moved away here, so the controller has to be complete before this line.
  library.Add(std::move(controller));
}

std::shared_ptr<engine::AnimatorController> PassengerAnimations::Controller(engine::Engine& engine) {
  engine::AnimationLibrary& library = engine.assets().animations();
  if (auto found = library.FindController(kControllerName)) return found;
  AddTo(library);
  return library.FindController(kControllerName);
}

}  // namespace game
