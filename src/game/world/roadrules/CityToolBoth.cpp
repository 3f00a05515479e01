/*
 * Shows the parking marker and hides the sign when a collider tagged Player enters, then hides the
 * marker when it leaves. Either reference may stay unset, since each is tested before use.
 */
#include "game/world/roadrules/CityToolBoth.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"

namespace game {

void CityToolBoth::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (parkingPoint) parkingPoint->SetActive(true);
  if (sprite) sprite->SetActive(false);
}

void CityToolBoth::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player") && parkingPoint) parkingPoint->SetActive(false);
}

void CityToolBoth::Register(engine::Registry& registry) {
  registry.Add<CityToolBoth>("CityToolBoth")
      .Field("parkingPoint", &CityToolBoth::parkingPoint)
      .Field("sprite", &CityToolBoth::sprite);
}

}  // namespace game
