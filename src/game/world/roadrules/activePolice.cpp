/*
 * Activates the object in `o` when a collider whose object is tagged "Player" enters; nothing here
 * deactivates it again.
 */
#include "game/world/roadrules/activePolice.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"

namespace game {

void activePolice::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player") && o) o->SetActive(true);
}

void activePolice::Register(engine::Registry& registry) {
  registry.Add<activePolice>("activePolice").Field("o", &activePolice::o);
}

}  // namespace game
