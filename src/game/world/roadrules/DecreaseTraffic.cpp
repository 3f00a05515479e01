/*
 * Sets the traffic system's density to kThinDensity when a collider tagged Player enters. Without
 * a traffic system it does nothing, and repeat entries set the same value.
 */
#include "game/world/roadrules/DecreaseTraffic.h"

#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "packages/traffic/TrafficSystem.h"

namespace game {

void DecreaseTraffic::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (traffic::TrafficSystem::Instance) traffic::TrafficSystem::Instance->SetDensity(kThinDensity);
}

void DecreaseTraffic::Register(engine::Registry& registry) { registry.Add<DecreaseTraffic>("DecreaseTraffic"); }

}  // namespace game
