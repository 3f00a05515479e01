/*
 * Hands `sound` to the shared SoundManager when an object tagged "Player" enters; without a
 * manager nothing plays, and no flag limits the zone to one use.
 */
#include "game/world/passengers/Annoucment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "game/core/SoundManager.h"

namespace game {

void Annoucment::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player") || !SoundManager::Instance) return;
  SoundManager::Instance->PlayandGenerateSound(sound);
}

void Annoucment::Register(engine::Registry& registry) {
  registry.Add<Annoucment>("Annoucment").Field("sound", &Annoucment::sound);
}

}  // namespace game
