/*
 * Gives animation events four operations to call by name, each independent of the others and
 * steered by the fields set in the scene.
 */
#include "game/world/props/AnimationEventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/core/SoundManager.h"

namespace game {

void AnimationEventSystem::Action() {
  // An empty list is passed over, so an animation may fire the event with nothing wired to it.
  if (ev.size() > 0) ev.Invoke(engine());
}

void AnimationEventSystem::Action2() {
  if (ev2.size() > 0) ev2.Invoke(engine());
}

void AnimationEventSystem::PlaySound() {
  // Without a sound manager the event passes silently.
  if (SoundManager::Instance) SoundManager::Instance->PlayandGenerateSound(type);
}

void AnimationEventSystem::HideObject() { gameObject().SetActive(false); }

void AnimationEventSystem::Register(engine::Registry& registry) {
  using C = AnimationEventSystem;
  registry.Add<C>("AnimationEventSystem")
      .Field("ev", &C::ev)
      .Field("ev2", &C::ev2)
      .Field("type", &C::type)
      .Op("Action", &C::Action)
      .Op("Action2", &C::Action2)
      .Op("PlaySound", &C::PlaySound)
      .Op("HideObject", &C::HideObject);
}

}  // namespace game
